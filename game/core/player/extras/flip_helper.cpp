/*
 * Sets the car upright and two metres higher, keeping its heading, once its up axis has not
 * pointed upwards for longer than MaxFlippedTime.
 */
#include "game/core/player/extras/flip_helper.h"

#include "engine/scene/clock.h"
#include "game/core/config.h"

namespace cs {

void FlipHelper::OnFrame() {
  if (Config::Step != Config::stepInGame) return;
  if (Object().Up().y > 0) m_LastTimeUp = Clock::Now();
  if (Clock::Now() - m_LastTimeUp <= MaxFlippedTime) return;
  constexpr float kLift = 2;
  Object().SetPose({Object().Position() + kLift * kUp, Euler(0, Object().EulerAngles().y, 0)});
}

}  // namespace cs
