/*
 * Turns accelerometer readings into angles, then into shares of the largest tilt, with roll
 * measured from a rest position.
 */
#include "game/core/player/input/input_gyro.h"

#include "engine/input/input.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"

namespace cs {

void InputGyro::getNormalizeGyroValue() {
  const Vec3 gravity = Input::Acceleration();
  pitchReal = 90 * gravity.x;
  const bool isFaceDown = gravity.z > 0 && gravity.y != 0;
  // Carries the roll on past 90 degrees: y = -0.5 gives 45 face up, but 135 face down.
  rollReal = isFaceDown ? 90 * gravity.y - 180 * Sign(gravity.y) : -90 * gravity.y;
}

void InputGyro::UpdateMe() {
  getNormalizeGyroValue();
  // Until play is ready, the current hold keeps becoming the zero of roll.
  if (Config::Step == Config::stepInGameButNotReady) ResetRoll();
  pitch = Clamp(pitchReal, -maxPitch, maxPitch) / maxPitch;
  roll = Clamp(Utils::Angle180(rollReal - defaultRoll), -maxRoll, maxRoll) / maxRoll;
}

}  // namespace cs
