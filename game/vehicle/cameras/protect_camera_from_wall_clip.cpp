/*
 * Each late frame probes backwards from the pivot and eases the camera along that line, in to the
 * obstacle or back out to its starting distance. That distance is read once, on the first frame,
 * so the camera must then be at its full reach.
 */
#include "game/vehicle/cameras/protect_camera_from_wall_clip.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/vehicle/cameras/camera.h"

namespace cs {

void Quorv1_ProtectCameraFromWallClip::OnFirstFrame() {
  m_rig = Get<Quorv1_Camera>();
  m_camera = Object().GetInChildren<Camera>()->Object();
  m_OriginalDist = m_CurrentDist = Length(m_camera->LocalPosition());
}

void Quorv1_ProtectCameraFromWallClip::OnLateFrame() {
  if (!m_rig) return;
  using enum Quorv1_Camera::CameraMode;
  // In these modes the camera sits right on the pivot.
  if (m_rig->cameraMode == FPS || m_rig->cameraMode == WHEEL || m_rig->cameraMode == TOP) {
    m_camera->SetLocalPosition({});
    return;
  }

  const std::optional<Vec3> obstacle = NearestObstacle();
  m_protecting = obstacle.has_value();
  // Behind the pivot local z is negative: a hit at z -1.5 asks for 1.5 m.
  const float wanted = obstacle ? -m_rig->pivot->PointToLocal(*obstacle).z : m_OriginalDist;
  const float seconds = wanted < m_CurrentDist ? clipMoveTime : returnTime;
  m_CurrentDist = SmoothDamp(m_CurrentDist, wanted, m_velocity, seconds, Clock::Delta());
  m_CurrentDist = Clamp(m_CurrentDist, closestDistance, m_OriginalDist);
  m_camera->SetLocalPosition(-kForward * m_CurrentDist);
}

std::optional<Vec3> Quorv1_ProtectCameraFromWallClip::NearestObstacle() const {
  const SceneObject& pivot = *m_rig->pivot;
  const Vec3 clearance = pivot.Forward() * sphereCastRadius;
  // The sphere starts one radius ahead of the pivot, so the extra radius of travel brings its
  // centre to the full distance.
  const Ray probe{pivot.Position() + clearance, -pivot.Forward()};
  // A sphere would not see what it starts inside.
  const bool startsInside = std::ranges::any_of(Physics::OverlapSphere(probe.origin, sphereCastRadius),
                                                [this](const Ref<Collider>& collider) { return Blocks(*collider); });
  const std::vector<RayHit> hits =
      startsInside ? Physics::RaycastAll({probe.origin + clearance, probe.direction}, m_OriginalDist - sphereCastRadius)
                   : Physics::SphereCastAll(probe, sphereCastRadius, m_OriginalDist + sphereCastRadius);
  // Relies on the hits coming nearest first.
  for (const RayHit& hit : hits) {
    if (Blocks(*hit.collider)) return hit.point;
  }
  return {};
}

bool Quorv1_ProtectCameraFromWallClip::Blocks(const Collider& collider) const {
  const Ref<Body> body = collider.AttachedBody();
  // Scenery without a body blocks; a body blocks unless its object carries the tag, which by
  // default keeps the player's car from pulling the camera in.
  return !body || !body->Object().HasTag(dontClipTag);
}

}  // namespace cs
