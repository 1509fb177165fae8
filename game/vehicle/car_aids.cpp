/*
 * Turns wheel slip, steer angles and the body's motion into corrections: torques, a turned
 * velocity, softer front tyres, and flags for drifting and slipping. Some methods carry a value
 * from one call to the next, such as the last yaw, the drift flag and the time spent tipped over.
 * The velocity pointer, a child object, holds its smoothed angle in its own rotation.
 */
#include "engine/physics/body.h"
#include "game/core/player/car_physics.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/wheels/anti_roll.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

constexpr float kDriftSlip = 0.25f;
constexpr float kCounterSteerPerSlip = 0.75f;

constexpr float kHelperFollowRate = 20;   // a second
constexpr float kHelperLargestYaw = 45;   // degrees
constexpr float kHelperFullSpeed = 10;    // m/s
constexpr float kHelperSoftness = 500;    // degrees of error times m/s, for one rad/s a step
constexpr float kHelperLargestTurn = 10;  // degrees a step; more is a jump, or the wrap at north

constexpr float kResetBelowSpeed = 5;  // km/h
constexpr float kTippedRoll = 60;      // degrees, either way
constexpr float kResetSeconds = 3;
constexpr float kResetLift = 3;  // metres

SceneObject& AddPointer(SceneObject& car, std::string name, float side) {
  SceneObject& pointer = car.AddChild(std::move(name), {side, 2, 0});
  pointer.SetLocalScale({0.1f, 0.1f, 3});
  return pointer;
}

}  // namespace

void Quorv1_CarControllerV3::AntiRollBars() {
  const WheelCollider& frontLeft = FrontLeftWheelCollider->wheelCollider();
  const WheelCollider& frontRight = FrontRightWheelCollider->wheelCollider();
  const WheelCollider& rearLeft = RearLeftWheelCollider->wheelCollider();
  const WheelCollider& rearRight = RearRightWheelCollider->wheelCollider();
  // Two bars join left and right wheels against roll; the other two join front and rear on each
  // side against pitch.
  ApplyAntiRollBar(*rigid, frontLeft, frontRight, antiRollFrontHorizontal);
  ApplyAntiRollBar(*rigid, rearLeft, rearRight, antiRollRearHorizontal);
  ApplyAntiRollBar(*rigid, frontLeft, rearLeft, antiRollVertical);
  ApplyAntiRollBar(*rigid, frontRight, rearRight, antiRollVertical);
}

void Quorv1_CarControllerV3::DriftVariables() {
  const float slip = RearRightWheelCollider->SidewaysSlip();
  // Uses the flag from the previous call, so the first call of a slide still gives 0. After that a
  // slip of 0.4 gives 0.3.
  driftAngle = speed > 1 && driftingNow ? slip * kCounterSteerPerSlip : 0;
  driftingNow = std::abs(slip) > kDriftSlip;
  if (carPhysics) carPhysics->UpdateDriftStatus(driftingNow);
}

/// Yaws the car towards where its wheels point, and lets its velocity follow its nose.
void Quorv1_CarControllerV3::SteerHelper() {
  // The call that makes the pointers does nothing else; the helper starts on the next one.
  if (!steeringDirection || !velocityDirection) {
    if (!steeringDirection) steeringDirection = AddPointer(Object(), "Steering Direction", 1);
    if (!velocityDirection) velocityDirection = AddPointer(Object(), "Velocity Direction", -1);
    return;
  }
  const auto isGrounded = [](const auto& wheel) { return wheel->wheelCollider().IsGrounded(); };
  if (!std::ranges::all_of(allWheelColliders, isGrounded)) return;

  const float forwardSpeed = ForwardSpeed();
  // The clamped speed fades the angle below 1 m/s and reverses it when backing. Forwards, 1 rad/s
  // is 57.3 degrees, and a third of it 19.1.
  const float velocityAngle = rigid->AngularVelocity().y * Clamp(forwardSpeed, -1, 1) * kRadToDeg;
  const Quat turning = AngleAxis(Clamp(velocityAngle / 3, -kHelperLargestYaw, kHelperLargestYaw), kUp);
  const Quat moving = Slerp(velocityDirection->LocalRotation(), turning, kHelperFollowRate * Clock::Delta());
  const Quat steered = AngleAxis(FrontLeftWheelCollider->wheelCollider().steerAngle, kUp);
  velocityDirection->SetLocalRotation(moving);
  steeringDirection->SetLocalRotation(steered);

  // AngleBetween has no sign, so y, which grows with a turn about up, supplies it. An error of 10
  // degrees at 10 m/s gives a push of 0.2.
  const float error = AngleBetween(moving, steered) * (steered.y > moving.y ? 1 : -1);
  const float push = error * Clamp(forwardSpeed, -kHelperFullSpeed, kHelperFullSpeed) / kHelperSoftness;
  rigid->AddRelativeTorque(kUp * (push * steerHelperAngularVelStrength), ForceMode::VelocityChange);

  const float yaw = Object().EulerAngles().y;
  // From 359 to 1 degree reads as -358 and is passed over. A turn of 2 degrees at strength 1
  // swings the velocity by 1.
  if (const float turn = yaw - oldRotation; std::abs(turn) < kHelperLargestTurn) {
    rigid->SetVelocity(AngleAxis(turn * steerHelperLinearVelStrength / 2, kUp) * rigid->Velocity());
  }
  oldRotation = yaw;
}

/// Softens the front tyres while the driver steers against a slide, so that the car does not snap back.
void Quorv1_CarControllerV3::TractionHelper() {
  const Vec3 up = Object().Up();
  const Vec3 travel = Normalized(ProjectOnPlane(rigid->Velocity(), up));
  // The clamp keeps rounding from pushing asin out of its range, which would give NaN.
  const float angle = -std::asin(Clamp(Dot(Cross(Object().Forward(), travel), up), -1, 1));
  const float angularVelo = rigid->AngularVelocity().y;
  for (Quorv1_WheelCollider* wheel : {&*FrontLeftWheelCollider, &*FrontRightWheelCollider}) {
    // True when the front wheels point to the side the car is sliding to.
    const bool againstSlide = angle * wheel->wheelCollider().steerAngle < 0;
    // Strength 0.1 at 2 rad/s gives 0.8.
    wheel->tractionHelpedSidewaysStiffness =
        againstSlide ? 1 - Clamp01(tractionHelperStrength * std::abs(angularVelo)) : 1;
  }
}

void Quorv1_CarControllerV3::ESPCheck(float /*velocity*/, float /*steering*/) {
  // Signed sums: slips of 0.2 and -0.2 on one axle cancel out.
  frontSlip = FrontLeftWheelCollider->SidewaysSlip() + FrontRightWheelCollider->SidewaysSlip();
  rearSlip = RearLeftWheelCollider->SidewaysSlip() + RearRightWheelCollider->SidewaysSlip();
  overSteering = std::abs(frontSlip) >= ESPThreshold;
  underSteering = std::abs(rearSlip) >= ESPThreshold;
  ESPAct = overSteering || underSteering;
}

void Quorv1_CarControllerV3::DriftYawAssist() {
  if (!RearLeftWheelCollider->wheelCollider().IsGrounded()) return;
  // Either input at 0 gives no torque, and Acceleration makes the turn independent of the car's
  // mass.
  rigid->AddRelativeTorque(kUp * (steerInput * _gasInput()), ForceMode::Acceleration);
}

void Quorv1_CarControllerV3::ResetCar() {
  if (speed >= kResetBelowSpeed || rigid->kinematic || !QuorvSettings().autoReset) return;
  const Vec3 angles = Object().EulerAngles();
  // Roll is read from 0 to 360, so a lean of 70 degrees either way reads 70 or 290 and counts as
  // tipped.
  if (angles.z <= kTippedRoll || angles.z >= 360 - kTippedRoll) return;

  resetTime += Clock::Delta();
  if (resetTime <= kResetSeconds) return;
  // Keeps the heading, levels the car and lets it drop from 3 m up.
  Object().SetPose({Object().Position() + kUp * kResetLift, Euler(0, angles.y, 0)});
  resetTime = 0;
}

}  // namespace cs
