/*
 * Drives a car by filling in the pedals and steering that a player would otherwise use. Each
 * physics step Navigation turns the navigation agent's wish into steering and pedals,
 * FixedRaycasts measures obstacles, FeedQuorv passes the inputs to the car and Resetting backs it
 * up when stuck. Navigation runs before the rays are cast, so it steers by the obstacle readings
 * of the step before. Brake zones act through two fields that the trigger handlers set.
 */
#include "game/vehicle/ai/ai_car_controller.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "game/vehicle/ai/ai_brake_zone.h"
#include "game/vehicle/ai/ai_waypoints_container.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

constexpr float kPathSteerGain = 1.5f;
constexpr float kSteerRate = 20;          // a second
constexpr float kUrgentAvoidance = 0.5f;  // beyond it the path is ignored
constexpr float kCornerBrake = 0.85f;     // at full lock
constexpr float kLeastGas = 0.75f;
constexpr float kLimitEase = 0.9f;  // the share of the speed limit at which the throttle starts to close

// km/h.
constexpr float kStuckSpeed = 5;
constexpr float kPullingAwaySpeed = 10;
constexpr float kUnderWaySpeed = 25;

// Seconds stuck.
constexpr float kBackUpAfter = 2;
constexpr float kTryAgainAfter = 4;

struct Feeler {
  float turn;  // degrees to either side
  int length;
  float strength;  // the steering that an obstacle at its root asks for
};

}  // namespace

void Quorv1_AICarController::OnCreate() {
  carController = Get<Quorv1_CarControllerV3>();
  carController->AIController = true;
  if (!waypointsContainer) waypointsContainer = FindOfType<Quorv1_AIWaypointsContainer>();

  // The agent lives on a child object and only advises: Navigation reads its desired velocity,
  // while the car moves by its own controls.
  navigatorObject = Object().AddChild("Navigator");
  navigator = navigatorObject->Add<NavigationAgent>();
  navigator->radius = 1;
  navigator->speed = 1;
  navigator->angularSpeed = 1000;
  navigator->height = 1;
  navigator->avoidancePriority = 50;
}

void Quorv1_AICarController::OnFrame() {
  // Keeps the agent on the car's centre line, level with the front wheel.
  const Vec3 wheel = carController->FrontLeftWheelCollider->Object().LocalPosition();
  navigatorObject->SetLocalPosition({0, wheel.y, wheel.z});
}

void Quorv1_AICarController::OnPhysicsStep() {
  if (!carController->canControl) return;
  if (const char* problem = WhatIsMissing()) {
    Log::Error(problem);
    // Switching itself off keeps the same error from being logged every step.
    SetEnabled(false);
    return;
  }
  Navigation();
  FixedRaycasts();
  FeedQuorv();
  Resetting();
}

void Quorv1_AICarController::OnTriggerEnter(Collider& other) {
  if (const Ref<Quorv1_AIBrakeZone> zone = other.Get<Quorv1_AIBrakeZone>()) {
    inBrakeZone = true;
    maximumSpeedInBrakeZone = zone->targetSpeed;
  }
}

void Quorv1_AICarController::OnTriggerExit(Collider& other) {
  if (other.Get<Quorv1_AIBrakeZone>()) {
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0;
  }
}

// Must pass before Navigation runs, which uses the target or the waypoint list without checking.
const char* Quorv1_AICarController::WhatIsMissing() const {
  if (_AIType == AIType::ChasePlayer) return targetChase ? nullptr : "Target Chase Couldn't Found!";
  if (!waypointsContainer) return "Waypoints Container Couldn't Found!";
  return waypointsContainer->waypoints.empty() ? "Waypoints Container Doesn't Have Any Waypoints!" : nullptr;
}

void Quorv1_AICarController::Navigation() {
  const bool chasing = _AIType == AIType::ChasePlayer;
  const Vec3 goal = (chasing ? targetChase : waypointsContainer->waypoints.at(currentWaypoint))->Position();
  // Sideways velocity in the car's own frame becomes steering: 0.4 gives 0.6, and anything from
  // about 0.67 up gives full lock.
  const float pathSteer = Clamp(kPathSteerGain * Object().DirectionToLocal(navigator->DesiredVelocity()).x, -1, 1);
  if (navigator->IsOnMesh()) navigator->SetDestination(goal);

  if (carController->direction == 1) {
    steerInput = Clamp(ignoreWaypointNow ? rayInput : pathSteer + rayInput, -1, 1);
  } else {
    // Steering works the other way round in reverse, so both parts change sign to swing the nose
    // towards the same side.
    steerInput = Clamp(-pathSteer - rayInput, -1, 1);
  }
  ChoosePedals(pathSteer);
  // Height is left out, so a waypoint above or below the road still counts as reached.
  if (!chasing && Length(Flat(goal - Object().Position())) < float(nextWaypointPassRadius)) PassWaypoint();
}

void Quorv1_AICarController::ChoosePedals(float pathSteer) {
  const float speed = carController->speed;
  if (inBrakeZone) {
    // With a limit of 50, a speed of 60 gives a share of 1.2, so brake 0.2 and no gas; 40 gives no
    // brake and gas 0.2. A limit of 0 becomes an infinite share, which means full brake.
    const float shareOfLimit = maximumSpeedInBrakeZone > 0 ? speed / maximumSpeedInBrakeZone : kInfinity;
    brakeInput = Clamp01(shareOfLimit - 1);
    gasInput = 1 - Clamp01(shareOfLimit);
  } else {
    brakeInput = speed >= kUnderWaySpeed ? kCornerBrake * std::abs(steerInput) : 0;
    // Full path steering with nothing in the way takes off a tenth, giving 0.9.
    const float easedOff = 1 - std::abs(pathSteer) / 10 + std::abs(rayInput) / 10;
    gasInput = speed >= kPullingAwaySpeed ? Clamp(easedOff, kLeastGas, 1) : 1;
  }
  if (carController->changingGear) gasInput = 0;
}

void Quorv1_AICarController::PassWaypoint() {
  ++totalWaypointPassed;
  // Going past the last waypoint returns to the first and counts a lap.
  if (++currentWaypoint < std::ssize(waypointsContainer->waypoints)) return;
  currentWaypoint = 0;
  ++lap;
}

void Quorv1_AICarController::FixedRaycasts() {
  Vec3 origin = Object().Position();
  origin.y = carController->FrontLeftWheelCollider->Object().Position().y;

  bool raycasting = false;
  rayInput = 0;
  // Three pairs of rays, one of each pair to either side. The wide pair counts half as much as the
  // others.
  for (const Feeler& feeler : {Feeler{25, wideRayLength, 0.5f}, {7, tightRayLength, 1}, {90, sideRayLength, 1}}) {
    for (const float side : {1.f, -1.f}) {
      const Ray ray{origin, AngleAxis(side * feeler.turn, Object().Up()) * Object().Forward()};
      const std::optional<RayHit> hit = Physics::Raycast(ray, float(feeler.length), obstacleLayers);
      // Rays start within the car, so hits on its own parts are passed over.
      if (!hit || hit->collider->Object().IsUnder(Object())) continue;
      raycasting = true;
      // Steers away from the hit, harder the nearer it is: a tight ray of length 20 that hits at 5
      // on the positive side adds -0.75. Equal hits on both sides cancel out.
      rayInput -= side * feeler.strength * (1 - InverseLerp(0, float(feeler.length), hit->distance));
    }
  }
  ignoreWaypointNow = raycasting && std::abs(rayInput) > kUrgentAvoidance;
}

void Quorv1_AICarController::FeedQuorv() {
  Quorv1_CarControllerV3& car = *carController;
  // Fades the throttle out towards the limit: with a maximum of 100, a speed of 90 allows all of
  // it, 95 half and 100 none.
  const float allowed = limitSpeed ? InverseLerp(maximumSpeed, kLimitEase * maximumSpeed, car.speed) : 1;
  const bool forward = car.direction == 1;
  car.gasInput = forward ? gasInput * allowed : 0;
  car.brakeInput = forward ? brakeInput : gasInput;  // in reverse the brake pedal drives
  car.steerInput = smoothedSteer ? Lerp(car.steerInput, steerInput, kSteerRate * Clock::Delta()) : steerInput;
}

void Quorv1_AICarController::Resetting() {
  Quorv1_CarControllerV3& car = *carController;
  // Between the stuck and under-way speeds the time is neither raised nor cleared, so separate
  // short halts add up.
  if (car.speed <= kStuckSpeed && car.ForwardSpeed() < 1) resetTime += Clock::Delta();
  if (resetTime >= kBackUpAfter) car.direction = -1;
  // Comes after the reversing test so that it has the last word: the car backs up from 2 seconds,
  // and at 4 it goes forward again with the count at zero.
  if (resetTime >= kTryAgainAfter || car.speed >= kUnderWaySpeed) {
    car.direction = 1;
    resetTime = 0;
  }
}

}  // namespace cs
