/*
 * Holds the state of the older mission HUD and advances it once a frame, for the drawing code to
 * read. Mission scripts set lines through the ecrire methods, which store text and flags. OnFrame
 * runs the intro timer, aims the radar, watches for wrong-way driving in races and types the
 * instruction text.
 */
#include "game/missions/write.h"

#include "engine/audio/audio.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/helpers/param_2_point.h"
#include "game/core/helpers/utils.h"

namespace cs {
namespace {

constexpr float kAlertDelay = 2, kAlertRecovery = 1.5f;
constexpr float kLetterSeconds = 0.06f;
constexpr float kForever = 99999;

}  // namespace

void Write::OnCreate() {
  RadarTexture = Resources::Load<Texture>("img/fleche");
  radarFrom = FindObject("Player");
  JaugeRightCurrent = JaugeDamage;
  InstructionEnd();
}

void Write::OnFrame() {
  deltaIntro = std::max(deltaIntro - Clock::Delta(), 0.f);
  if (hasRadar && radarTarget) {
    AimRadar();
    if (radarAlert && Config::Step == Config::stepInGame) WatchWrongWay();
  }
  if (isInstruction && !msgInstruction.empty()) Type();
}

void Write::AimRadar() {
  Param2Point myParam2Point;
  myParam2Point.calculParam(radarFrom->Position(), radarTarget->Position(), radarFrom->EulerAngles().y);
  m_radarHeading = myParam2Point.angleXZ;
}

// The counter delays the alert both ways: beyond 90 degrees it must pass 2 seconds to raise it,
// and at 1.5 a second it then needs about 1.3 seconds on course to fall to 0 and clear it. At
// exactly 90 nothing changes.
void Write::WatchWrongWay() {
  const float offCourse = std::abs(m_radarHeading);
  if (offCourse > 90 && !activeAlert) {
    beginCountAlert += Clock::Delta();
    activeAlert = beginCountAlert > kAlertDelay;
  } else if (offCourse < 90 && beginCountAlert > 0) {
    beginCountAlert = std::max(beginCountAlert - kAlertRecovery * Clock::Delta(), 0.f);
    if (beginCountAlert == 0) activeAlert = false;
  }
  // Written on each watched frame, so it replaces a limit message that a script has set.
  ecrireLimit(activeAlert, "!! Wrong Way !!");
}

void Write::Type() {
  countDelayInstruction += Clock::Delta();
  if (countDelayInstruction > countTotalInstruction) {
    InstructionEnd();
    return;
  }
  // The total time has been running since InstructionMsg, so the delay uses it up too: a time of 5
  // and a delay of 2 leave 3 seconds.
  if (countDelayInstruction < delayInstruction) return;
  // The count goes one past the size, because the full text is written at the size itself.
  if (countLettreInstruction > msgInstruction.size()) {
    audioTypeWriter->Stop();
    return;
  }
  InstructionText->text = msgInstruction.substr(0, countLettreInstruction);
  countTimeInstruction += Clock::Delta();
  if (countTimeInstruction < kLetterSeconds) return;
  countTimeInstruction = 0;
  ++countLettreInstruction;
  if (!audioTypeWriter->IsPlaying()) audioTypeWriter->Play();
}

void Write::ecrireTopLeft(std::string msg, int color, bool radar) {
  hasRadar = radar;
  radarAlert = Config::CurrentMissionType() == Config::typeRace;
  // An object found as "Beacon" overrides the current target, so changeBeacon must come after this
  // call to win.
  if (const Ref<SceneObject> beacon = FindObject("Beacon")) radarTarget = beacon;
  msgTopLeft = std::move(msg);
  if (color == kInkWhite) colorTopLeft = kWhite;
  if (color == kInkRed) colorTopLeft = colorRouge;
  if (color == kInkGreen) colorTopLeft = colorVert;
  labelTopLeft = true;
}

void Write::ecrireMission(std::string msg, bool color) {
  InstructionEnd();
  colorMission = color ? colorRouge : kWhite;
  msgMission = hasFailedExplication ? msg + "\n" + failedExplication : std::move(msg);
  labelMission = true;
}

void Write::ecrireIntro(std::string msg, float time) {
  msgIntro = std::move(msg);
  deltaIntro = time;
  labelIntro = true;
}

void Write::ecrireLimit(bool write, std::string msg) {
  labelLimit = write;
  msgLimit = std::move(msg);
}

void Write::Clear() {
  labelTopLeft = labelIntro = labelMission = false;
  deltaIntro = 0;
  radarAlert = activeAlert = false;
  beginCountAlert = 0;
  ecrireLimit(false, "");
  InstructionEnd();
}

void Write::InstructionMsg(std::string msg, float time, float delay) {
  isInstruction = true;
  msgInstruction = std::move(msg);
  countLettreInstruction = 0;
  countDelayInstruction = countTimeInstruction = 0;
  delayInstruction = delay;
  countTotalInstruction = time == 0 ? kForever : time;
  InstructionText->text.clear();
  InstructionCanvas->SetActive(true);
}

// With an empty message OnFrame types nothing, yet isInstruction still hides the objective, gauge
// and score lines.
void Write::InstructionBegin() {
  isInstruction = true;
  msgInstruction.clear();
}

void Write::InstructionEnd() {
  isInstruction = false;
  InstructionCanvas->SetActive(false);
  audioTypeWriter->Stop();
}

}  // namespace cs
