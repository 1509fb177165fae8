/*
 * Adds a sine swing to the starting heading; the phase wraps at a full turn, where the sine
 * repeats.
 */
#include "game/core/player/extras/sin_rotate.h"

#include "engine/scene/clock.h"

namespace cs {

void SinRotate::OnFirstFrame() { Init = Object().LocalEulerAngles().y; }

void SinRotate::OnFrame() {
  timeX = Repeat(timeX + Clock::Delta() * HzX, kTwoPi);
  Vec3 angles = Object().LocalEulerAngles();
  angles.y = Init + DistX * std::sin(timeX);
  Object().SetLocalEulerAngles(angles);
}

}  // namespace cs
