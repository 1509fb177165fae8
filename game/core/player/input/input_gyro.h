#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Reads the accelerometer as a pitch and a roll in -1..1.
class InputGyro : public Component {
 public:
  float maxPitch = 35;  // degrees for a full deflection
  float maxRoll = 20;

  float pitch = 0, roll = 0;
  float pitchReal = 0, rollReal = 0;  // degrees
  float defaultRoll = 0;              // how the device is held at rest

  void StartMe() {}
  void UpdateMe();
  void getNormalizeGyroValue();
  void ResetRoll() { defaultRoll = rollReal; }
};

}  // namespace cs
