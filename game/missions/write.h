#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

class AudioSource;
class UiText;

/// The older missions' HUD, on "Main Camera": objective and radar, messages, gauge, score lines and a typewriter box.
class Write : public Component {
 public:
  enum Ink : int { kInkWhite, kInkRed, kInkGreen };
  static constexpr Color colorRouge{0.88f, 0, 0, 1};
  static constexpr Color colorVert{0, 0.88f, 0, 1};

  Ref<AudioSource> audioTypeWriter;
  Ref<SceneObject> InstructionCanvas;
  Ref<UiText> InstructionText;
  TexturePtr JaugeDamage, JaugeArrest, JaugeFill;

  // What mission scripts read and write.
  std::string failedExplication;
  bool hasFailedExplication = false;
  Ref<SceneObject> radarTarget, radarFrom;
  bool isInstruction = false;
  TexturePtr JaugeRightCurrent;
  Rect labelRectLeft;            // the score lines; gauges go below them
  float nextAvailableLeftY = 0;  // pixels more, for a script's own gauge

  void OnCreate() override;
  void OnFrame() override;
  void OnGui() override;

  /// The objective line. A colour that is no Ink keeps the last one.
  void ecrireTopLeft(std::string msg, int color, bool radar);
  void ecrireMission(std::string msg, bool color);
  void ecrireIntro(std::string msg, float time);
  void ecrireLimit(bool write, std::string msg);
  void ecrirePause() { isPause = true; }
  void clearPause() { isPause = false; }
  void Clear();
  void changeBeacon(const Ref<SceneObject>& target) { radarTarget = target; }

  /// Types the message after `delay`, and ends `time` seconds from now; 0 keeps it.
  void InstructionMsg(std::string msg, float time, float delay);
  void InstructionBegin();
  void InstructionEnd();

 private:
  void AimRadar();
  void WatchWrongWay();
  void Type();

  bool DrawCaption() const;
  void DrawWarning() const;
  void DrawGauge() const;
  void DrawObjective();
  void DrawScoreLines();

  std::string msgTopLeft, msgIntro, msgMission, msgLimit;
  bool labelTopLeft = false, labelIntro = false, labelMission = false, labelLimit = false;
  bool isPause = false;
  Color colorTopLeft = kWhite, colorMission = kWhite;
  Rect labelRectTopLeft;
  float deltaIntro = 0;

  TexturePtr RadarTexture;
  bool hasRadar = false;
  float m_radarHeading = 0;  // degrees from the vehicle's nose
  bool radarAlert = false, activeAlert = false;
  float beginCountAlert = 0;

  std::string msgInstruction;
  std::size_t countLettreInstruction = 0;
  float countTotalInstruction = 0, countDelayInstruction = 0, countTimeInstruction = 0, delayInstruction = 0;
};

}  // namespace cs
