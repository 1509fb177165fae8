/*
 * Switches the interpolation of the mount's own body off for one physics step, then on again;
 * without a body nothing starts.
 */
#include "game/vehicle/cameras/hood_camera.h"

#include "engine/physics/body.h"

namespace cs {

void Quorv1_HoodCamera::FixShake() {
  if (Get<Body>()) Start(RestartInterpolation());
}

Routine Quorv1_HoodCamera::RestartInterpolation() {
  co_await NextPhysicsStep();
  Get<Body>()->interpolate = false;
  co_await NextPhysicsStep();
  Get<Body>()->interpolate = true;
}

}  // namespace cs
