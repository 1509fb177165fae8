/*
 * Works out, mode by mode, where the rig goes and which field of view it wants; OnLateFrame then
 * eases the lens. The chase, top and orbit modes pose the rig from the car, while the mounted ones
 * leave its pose to the mount. Collision and OnDrag come in from outside that path: they change
 * the jolt and orbit state that Chase and Orbit use on later frames.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/cameras/cinematic_camera.h"
#include "game/vehicle/impact.h"

namespace cs {
namespace {

// km/h.
constexpr float kWidestViewSpeed = 150;
constexpr float kTightestFollowSpeed = 40;
constexpr float kLookBackSpeed = -10;
constexpr float kHighestTopViewSpeed = 100;

constexpr float kFollowRate = 5;       // a second
constexpr float kLookAbove = 1;        // metres
constexpr float kFullTiltSlide = 50;   // m/s
constexpr float kLargestRoll = 10;     // degrees
constexpr float kShudderZoom = 5;      // degrees
constexpr float kSettleRate = 5;       // a second
constexpr float kJoltingImpact = 5;    // m/s
constexpr float kDragDegrees = 0.02f;  // a pixel, times the orbit speed
constexpr float kOrbitRate = 10;       // a second

}  // namespace

void Quorv1_Camera::RunMode() {
  switch (cameraMode) {
    case CameraMode::TPS:
      return Chase();
    case CameraMode::FPS:
      targetFieldOfView = hoodCameraFOV;
      return;
    case CameraMode::WHEEL:
      targetFieldOfView = wheelCameraFOV;
      return;
    case CameraMode::FIXED:
      return;  // the fixed camera zooms the rig itself
    case CameraMode::CINEMATIC:
      targetFieldOfView = cinematicCam->targetFOV;
      return;
    case CameraMode::TOP:
      return Top();
    case CameraMode::ORBIT:
      return Orbit();
  }
}

void Quorv1_Camera::Chase() {
  const float dt = Clock::Delta();
  const float pace = std::abs(speed);
  // At rest index is 0 and its cosine 1, so the target stands 5 degrees above the range: 55 when
  // parked and 65 at 150 km/h with the default limits.
  targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, pace / kWidestViewSpeed) + kShudderZoom * std::cos(index);
  const float slide = Dot(playerRigid->Velocity(), playerCar->Right());
  // Truncation gives no tilt below 1 m/s of slide, then just the sign. A slide of 5 m/s to the
  // right gives 15 * -1 * 0.1 = -1.5 degrees.
  tiltAngle = maximumTilt * Clamp(std::trunc(-slide), -1, 1) * Clamp01(std::abs(slide) / kFullTiltSlide);

  // The camera keeps its heading while the car stands still, and follows at the full rate from 40
  // km/h; 20 km/h gives 2.5.
  TPSRotationDamping = Clamp01(pace / kTightestFollowSpeed) * kFollowRate;
  const float wantedYaw = HeadingOf(playerCar->Forward()) + (speed < kLookBackSpeed ? 180 : 0);
  PlaceBehind(LerpAngle(HeadingOf(Object().Forward()), wantedYaw, TPSRotationDamping * dt),
              Lerp(Object().Position().y, playerCar->Position().y + TPSHeight, TPSHeightDamping * dt));
  SettleJolt();
}

void Quorv1_Camera::PlaceBehind(float yaw, float height) {
  // The distance is measured on the level, as height replaces y afterwards.
  Vec3 position = playerCar->Position() - Euler(0, yaw, 0) * kForward * TPSDistance;
  position.y = height;
  const Quat look = LookRotation(playerCar->Position() + kUp * kLookAbove - position);
  Object().SetPose({position, look * Euler(0, 0, Clamp(tiltAngle, -kLargestRoll, kLargestRoll))});
}

void Quorv1_Camera::SettleJolt() {
  const float blend = kSettleRate * Clock::Delta();
  // The pivot eases towards a jolt that itself fades to zero, so a hit swells and dies away
  // instead of snapping. An index of 10 runs out in 2 seconds.
  index = MoveTowards(index, 0, blend);
  collisionPos = Lerp(collisionPos, Vec3(), blend);
  collisionRot = Slerp(collisionRot, Quat(), blend);
  pivot->SetLocalPosition(Lerp(pivot->LocalPosition(), collisionPos, blend));
  pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), collisionRot, blend));
}

void Quorv1_Camera::Collision(const cs::Collision& collision) {
  // Chase alone settles the pivot, so a jolt taken in another mode would not fade.
  if (!IsEnabled() || cameraMode != CameraMode::TPS) return;
  const Impact impact = SidewaysImpact(collision, Object().Up());
  if (impact.Strength() < kJoltingImpact) return;

  // An impact of 15 m/s along one axis gives 0.5, which moves the pivot's goal 2.5 m the other way
  // and turns it by 25 degrees.
  const Vec3 collisionVector = Object().DirectionToLocal(impact.velocity) / 30.f;
  collisionPos -= 5.f * collisionVector;
  collisionRot = Euler(-50.f * Vec3(collisionVector.z, collisionVector.y, collisionVector.x));
  const float force = Length(collision.relativeVelocity);
  targetFieldOfView = cam->fieldOfView - std::min(force, 15.f);
  index = std::min(force / 5, 10.f);
}

void Quorv1_Camera::Top() {
  const float pace = Clamp01(std::abs(speed) / kHighestTopViewSpeed);
  distanceOffset = maximumZDistanceOffset * pace;
  targetPosition = playerCar->Position() + playerCar->Forward() * distanceOffset;
  cam->orthographic = useOrthoForTopCamera;
  cam->orthographicSize = Lerp(minimumOrtSize, maximumOrtSize, pace);

  // An exponential approach that allows for the target's own motion during the frame.
  if (const float time = Clock::Delta() * std::max(std::abs(speed), 0.5f); time > 0) {
    // With a still target the gap shrinks by exp(-time): at 50 km/h and 0.02 s, time is 1 and 37%
    // of it is left. The floor of 0.5 lets the view settle on a parked car, and a zero frame time
    // is skipped because it would divide by zero.
    const Vec3 lag = (targetPosition - pastTargetPosition) / time;
    pastFollowerPosition = targetPosition - lag + (pastFollowerPosition - pastTargetPosition + lag) * std::exp(-time);
    pastTargetPosition = targetPosition;
  }
  Object().SetPose({pastFollowerPosition, Euler(topCameraAngle)});
  pivot->SetLocalPosition(-kForward * topCameraDistance);
}

void Quorv1_Camera::Orbit() {
  const float blend = kOrbitRate * Clock::Delta();
  if (!useOnlyWhenHold) {
    orbitX += Input::Axis("Mouse X") * orbitXSpeed * blend;
    orbitY -= Input::Axis("Mouse Y") * orbitYSpeed * blend;
  }
  orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
  smoothedOrbitX = useSmoothOrbit ? Lerp(smoothedOrbitX, orbitX, blend) : orbitX;
  smoothedOrbitY = useSmoothOrbit ? Lerp(smoothedOrbitY, orbitY, blend) : orbitY;
  AimOrbit(smoothedOrbitX, smoothedOrbitY);
  Object().SetPose({orbitPosition, orbitRotation});
  targetFieldOfView = orbitCameraFOV;
}

void Quorv1_Camera::OnDrag(const PointerEvent& pointerData) {
  // With a speed of 10, a drag of 100 pixels turns the view 20 degrees.
  orbitX += pointerData.delta.x * orbitXSpeed * kDragDegrees;
  orbitY = Clamp(orbitY - pointerData.delta.y * orbitYSpeed * kDragDegrees, minOrbitY, maxOrbitY);
  if (playerCar) AimOrbit(orbitX, orbitY);
}

void Quorv1_Camera::AimOrbit(float yaw, float pitch) {
  orbitRotation = Euler(pitch, yaw, 0);
  // A pitch of 30 degrees at 6 m puts the rig 3 m above the centre of mass.
  orbitPosition = CenterOf(*playerCar) - orbitRotation * kForward * TPSDistance;
}

}  // namespace cs
