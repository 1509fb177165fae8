/*
 * Keeps objects aimed at a tagged target that is looked up once, on the first frame. The chase
 * camera also moves itself, easing its distance, heading and height separately.
 */
#include "game/core/dev/followers.h"

#include "engine/physics/body.h"
#include "engine/scene/find.h"

namespace cs {

void CameraFollow::OnFirstFrame() { m_camera = FindWithTag("MainCamera"); }

void CameraFollow::OnFrame() { Object().LookAt(m_camera->Position()); }

void CarSmoothFollow::OnFirstFrame() {
  m_target = FindWithTag("Player");
  // Starting at the resting distance keeps the camera from easing out from zero.
  m_distance = distance;
}

void CarSmoothFollow::OnLateFrame() {
  const float dt = Clock::Delta();
  const Vec3 target = m_target->Position();
  // With the defaults, 25 m/s asks for 6 + 25 * 0.08 = 8 metres.
  const float wantedDistance = distance + Length(m_target->Get<Body>()->Velocity()) * distanceMultiplier;
  m_distance = SmoothDampAngle(m_distance, wantedDistance, m_distanceVelocity, distanceSnapTime, dt);
  const float yaw =
      SmoothDampAngle(Object().EulerAngles().y, m_target->EulerAngles().y, m_turnVelocity, rotationSnapTime, dt);

  // Only the yaw is used, so the target's pitch and roll do not swing the camera.
  Vec3 position = target - Euler(0, yaw, 0) * kForward * m_distance;
  position.y = Lerp(Object().Position().y, target.y + height, heightDamping * dt);
  Object().SetPosition(position);
  Object().LookAt(target + kUp * lookAtHeight);
}

}  // namespace cs
