/*
 * Turns the car's steering, gear changes, speed and collisions into parameters for the driver's
 * animator. OnCollisionEnter just raises impactInput; OnFrame lets it fade and passes everything
 * on.
 */
#include "game/vehicle/visuals/character_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

constexpr float kReactionRate = 5;  // a second
constexpr float kGestureShown = 0.5f;
// m/s.
constexpr float kLooksBackFrom = -2, kLooksAheadFrom = -1;
constexpr float kStartlingImpact = 2.5f;

}  // namespace

void Quorv1_CharacterController::OnFirstFrame() {
  if (!animator) animator = Object().GetInChildren<Animator>();
  carController = Get<Quorv1_CarControllerV3>();
}

void Quorv1_CharacterController::OnFrame() {
  const float step = kReactionRate * Clock::Delta();
  steerInput = Lerp(steerInput, carController->steerInput, step);
  // Falls by 5 a second, so a hit that set 1 is down to kGestureShown after 0.1 s and the danger
  // gesture ends.
  impactInput = Clamp01(impactInput - step);
  gearInput = carController->changingGear ? 1 : Clamp01(gearInput - step);
  const float directionInput = carController->ForwardSpeed();
  // Between -2 and -1 m/s the last answer stands, so the driver does not turn back and forth at
  // about -1.5.
  if (directionInput <= kLooksBackFrom) reversing = true;
  if (directionInput > kLooksAheadFrom) reversing = false;

  animator->SetBool(driverReversingParameter, reversing);
  animator->SetBool(driverDangerParameter, impactInput > kGestureShown);
  animator->SetBool(driverShiftingGearParameter, gearInput > kGestureShown);
  animator->SetFloat(driverSteeringParameter, steerInput);
}

void Quorv1_CharacterController::OnCollisionEnter(const Collision& collision) {
  if (Length(collision.relativeVelocity) >= kStartlingImpact) impactInput = 1;
}

}  // namespace cs
