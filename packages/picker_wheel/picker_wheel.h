#pragma once

#include "engine/audio/audio.h"
#include "engine/render/texture.h"

namespace cs {

struct WheelPiece {
  std::string label;
  int amount = 0;
  float chance = 0;  // percent
  Sprite icon{};
  int index = 0;
};

/// A wheel of fortune. Its pieces are equal and run clockwise, the first centred under the pointer at the top.
class PickerWheel : public Component {
 public:
  std::vector<WheelPiece> pieces;
  Ref<SceneObject> circle;  // what turns
  Ref<AudioSource> tick;    // optional; plays as each piece passes
  float spinSeconds = 4.5f;
  int fullTurns = 5;

  void OnCreate() override;

  /// Draws a piece by the chances and turns to it. Does nothing while the wheel is turning.
  void Spin(std::function<void(const WheelPiece&)> onEnd);
  float DegreesPerPiece() const { return 360.f / pieces.size(); }

 private:
  int DrawPiece() const;
  void TurnTo(float degrees);

  float m_degrees = 0;  // anticlockwise
  bool m_spinning = false;
};

}  // namespace cs
