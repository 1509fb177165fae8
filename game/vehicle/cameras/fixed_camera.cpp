/*
 * While tracking, tests at intervals whether the car is too far or hidden, jumps to a new spot
 * ahead of it if so, then aims at the car and sets the rig's field of view. Track begins a shot:
 * it switches tracking on and picks the first spot. The distance that Watch measures feeds the
 * next check.
 */
#include "game/vehicle/cameras/fixed_camera.h"

#include "engine/math/random.h"
#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

constexpr float kLeadPerKmh = 0.05f;     // metres that it aims ahead of the car
constexpr float kAimRate = 5;            // a second
constexpr float kDollyPerKmh = -0.02f;   // m/s
constexpr float kLargestTurn = 15;       // degrees off the car's nose; the same draw gives the height
constexpr float kHighest = 5;            // metres
constexpr float kClearOfObstacle = 5;    // metres
constexpr float kPlacementShare = 0.9f;  // of the greatest distance
constexpr float kCloseUpShare = 0.1f;
constexpr float kCloseUpFov = 70;
constexpr float kZoomSteepness = 1.5f;

}  // namespace

void Quorv1_FixedCamera::OnFirstFrame() { m_rig = FindOfType<Quorv1_Camera>(); }

void Quorv1_FixedCamera::OnLateFrame() {
  if (!canTrackNow) return;
  if (!m_rig) {
    m_rig = FindOfType<Quorv1_Camera>();
  } else if (!currentCar) {
    currentCar = m_rig->playerCar;
  } else {
    CheckLineOfSight();
    Watch();
  }
}

void Quorv1_FixedCamera::Track(SceneObject& car) {
  canTrackNow = true;
  currentCar = car;
  // Starts the aim on the car, or it would sweep over from the last target.
  smoothedPosition = Quorv1_Camera::CenterOf(car);
  MoveAhead();
}

void Quorv1_FixedCamera::CheckLineOfSight() {
  timer += Clock::Delta();
  if (timer < updateInSeconds) return;
  timer = 0;
  const Vec3 car = Quorv1_Camera::CenterOf(*currentCar);
  const Vec3 sight = Object().Position() - car;
  if (distance >= maxDistance || ObstacleAlong({car, sight}, Length(sight))) MoveAhead();
}

void Quorv1_FixedCamera::MoveAhead() {
  const float turn = Random::Shared().Float(-kLargestTurn, kLargestTurn);
  const Ray ahead{Quorv1_Camera::CenterOf(*currentCar), AngleAxis(turn, currentCar->Up()) * currentCar->Forward()};
  if (const std::optional<RayHit> hit = ObstacleAlong(ahead, maxDistance)) {
    Object().SetPosition(hit->point);
    // Turning comes before the move, which goes along the mount's new forward axis and so off the
    // obstacle.
    Object().LookAt(ahead.origin + kUp * Clamp(turn, 0.5f, kHighest));
    Object().Translate(kForward * kClearOfObstacle);
  } else {
    // 45 m with the default, short of maxDistance so that the range check does not at once ask for
    // another move. A negative turn gives height 0.
    Object().SetPosition(ahead.At(kPlacementShare * maxDistance) + kUp * Clamp(turn, 0, kHighest));
  }
}

void Quorv1_FixedCamera::Watch() {
  const Vec3 car = Quorv1_Camera::CenterOf(*currentCar);
  const Vec3 motion = currentCar->Forward() * currentCar->Get<Quorv1_CarControllerV3>()->speed;
  // At a speed of 100 the aim leads the car by 5 m.
  const Vec3 targetPosition = car + motion * kLeadPerKmh;
  smoothedPosition = Lerp(smoothedPosition, targetPosition, kAimRate * Clock::Delta());
  distance = Distance(Object().Position(), car);
  Object().LookAt(smoothedPosition);
  Object().Translate(motion * (kDollyPerKmh * Clock::Delta()));

  const float widest = distance <= kCloseUpShare * maxDistance ? kCloseUpFov : maximumFOV;
  // The narrowest view is reached at two thirds of maxDistance. With the defaults, 20 m gives 0.6
  // and so 36 degrees; 5 m starts from 70 and gives 62.5.
  m_rig->targetFieldOfView = Lerp(widest, minimumFOV, distance * kZoomSteepness / maxDistance);
}

std::optional<RayHit> Quorv1_FixedCamera::ObstacleAlong(const Ray& ray, float length) const {
  // The rays start at the car, so a first hit on the car itself counts as a clear view.
  const std::optional<RayHit> hit = Physics::Raycast(ray, length);
  return hit && !hit->collider->Object().IsUnder(*currentCar) ? hit : std::nullopt;
}

}  // namespace cs
