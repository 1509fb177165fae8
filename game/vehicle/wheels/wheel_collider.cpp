/*
 * Applies the car's torque, steering and brakes to one wheel collider. OnFrame first poses the
 * wheel model, then sets motor torque, steering, brakes and friction from the car's current
 * inputs. OnPhysicsStep measures the outcome as speed and slip, and feeds the marks and the
 * squeal. TCS, ABS and ESP work by changing a torque just before it reaches the collider, and TCS
 * and ABS report back through flags on the car.
 */
#include "game/vehicle/wheels/wheel_collider.h"

#include "engine/physics/body.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;

constexpr float kCarMassPerWheel = 15;
constexpr float kRpmMetresPerKmh = 2.9f;
constexpr float kHandbrakeStrength = 1.5f;  // against the foot brake
constexpr float kRearBrakeShare = 0.5f;
constexpr float kTractionControlRpm = 100;  // it leaves a slower wheel alone
constexpr float kWheelspin = 0.25f;

}  // namespace

void Quorv1_WheelCollider::OnCreate() {
  carController = Object().GetInParents<Car>();
  rigid = carController->Get<Body>();
  wheelCollider().mass = rigid->mass / kCarMassPerWheel;
  FindSkidmarks();
  ApplyBehaviorPreset();
  CreateSkidSound();
  CreateGroundParticles();
}

void Quorv1_WheelCollider::OnFirstFrame() {
  allWheelColliders = carController->allWheelColliders;
  // The wheel drops itself from its copy of the list, so isSkidding compares it with the others
  // alone.
  std::erase(allWheelColliders, this);
}

void Quorv1_WheelCollider::OnFrame() {
  if (!carController->IsEnabled()) return;
  if (!carController->sleepingRigid) {
    // WheelAlign has just disabled a wheel that has no model, so nothing more is applied to it.
    if (!WheelAlign()) return;
    WheelCamber();
  }
  Drive();
  if (IsFront()) ApplySteering();
  Brake();
  Frictions();
}

void Quorv1_WheelCollider::OnPhysicsStep() {
  if (!carController->IsEnabled()) return;
  // At 580 rpm, a radius of 0.35 and a scale of 1 this is 580 * 0.35 / 2.9, or 70 km/h.
  wheelRPMToSpeed = wheelCollider().Rpm() * wheelCollider().radius / kRpmMetresPerKmh * rigid->Object().WorldScale().y;
  SkidMarks();
  // Audio needs the totalSlip that SkidMarks has just set.
  Audio();
}

float Quorv1_WheelCollider::ForwardSlip() const {
  const std::optional<WheelHit>& hit = wheelCollider().GroundHit();
  return hit ? hit->forwardSlip : 0;
}

float Quorv1_WheelCollider::SidewaysSlip() const {
  const std::optional<WheelHit>& hit = wheelCollider().GroundHit();
  return hit ? hit->sidewaysSlip : 0;
}

bool Quorv1_WheelCollider::IsFront() const {
  return carController->FrontLeftWheelCollider == this || carController->FrontRightWheelCollider == this;
}

bool Quorv1_WheelCollider::IsMainRear() const {
  return carController->RearLeftWheelCollider == this || carController->RearRightWheelCollider == this;
}

bool Quorv1_WheelCollider::OverTorque() const { return carController->OverTorque(); }

void Quorv1_WheelCollider::Drive() {
  if (const std::optional<float> share = TorqueShare()) {
    ApplyMotorTorque(carController->engineTorque * *share);
  } else {
    wheelCollider().motorTorque = 0;  // the drivetrain may have been changed under throttle
  }
}

/// Nothing for a wheel that is not driven.
std::optional<float> Quorv1_WheelCollider::TorqueShare() const {
  const Car& car = *carController;
  const bool front = IsFront();
  if (!front && !IsMainRear()) {
    // With this switch on, extra rear wheels get the full torque whatever the drive type; without
    // it, they are driven only under AWD, at one half.
    if (car.applyEngineTorqueToExtraRearWheelColliders) return 1;
    if (car._wheelTypeChoise != Car::WheelType::AWD) return {};
  }
  switch (car._wheelTypeChoise) {
    case Car::WheelType::FWD:
      return front ? std::optional(1.f) : std::nullopt;
    case Car::WheelType::RWD:
      return front ? std::nullopt : std::optional(1.f);
    case Car::WheelType::AWD:
      return 0.5f;
    case Car::WheelType::BIASED:
      // The bias is the rear's percentage and the front takes what is left of 100. The share goes
      // to each wheel and is not split between left and right.
      return (front ? 100 - car.biasedWheelTorque : car.biasedWheelTorque) / 100;
  }
  return {};
}

void Quorv1_WheelCollider::ApplyMotorTorque(float torque) {
  Car& car = *carController;
  if (car.TCS) torque = TractionControlled(torque);
  // Tested after traction control, so the cut to 0 has the last word.
  if (OverTorque()) torque = 0;
  const auto direction = float(car.direction);
  // Multiplying by direction makes the speed positive when the car rolls backwards in reverse, so
  // the curve is read on the same side for both.
  const float gearing = car.engineTorqueCurve.at(car.currentGear).Evaluate(wheelRPMToSpeed * direction);
  wheelCollider().motorTorque =
      car._boostInput() * torque * (1 - car.clutchInput) * car._gasInput() * gearing * direction;
  car.ApplyEngineSound(wheelCollider().motorTorque);
}

float Quorv1_WheelCollider::TractionControlled(float torque) {
  Car& car = *carController;
  // Slip counts as 0 below 100 rpm, which leaves the torque unchanged.
  const float slip = std::abs(wheelCollider().Rpm()) < kTractionControlRpm ? 0 : ForwardSlip();
  const float correction = slip * torque * car.TCSStrength;
  car.TCSAct = slip > kWheelspin;
  // A torque of 1000, a slip of 0.4 and a strength of 0.5 give a correction of 200 and leave 800,
  // if engineTorque is at least 200. A slip of -0.4 also leaves 800, through the second branch,
  // while one from 0 to 0.25 changes nothing.
  return car.TCSAct ? torque - Clamp(correction, 0, car.engineTorque)
                    : torque + Clamp(correction, -car.engineTorque, 0);
}

void Quorv1_WheelCollider::ApplySteering() {
  const Car& car = *carController;
  const float counterSteer = car.applyCounterSteering && car.currentGear != 0 ? car.driftAngle : 0;
  // The sum is clamped, so counter-steering cannot turn the wheel past the car's steerAngle: 0.8 +
  // 0.5 counts as 1.
  wheelCollider().steerAngle = car.steerAngle * Clamp(car._steerInput + counterSteer, -1, 1);
}

void Quorv1_WheelCollider::Brake() {
  const Car& car = *carController;
  if (car.handbrakeInput <= Car::kPressed) {
    // With a brakeTorque of 2000 and the pedal fully down, a front wheel gets 2000 and a rear one
    // 1000.
    ApplyBrakeTorque(car.brakeTorque * car._brakeInput() * (IsFront() ? 1 : kRearBrakeShare));
  } else if (IsMainRear()) {
    // The other wheels keep what they had when the handbrake was pulled.
    ApplyBrakeTorque(car.brakeTorque * kHandbrakeStrength * car.handbrakeInput);
  }
  // This comes last because it overwrites the torque set above.
  if (car.ESP) BrakeForStability();
}

/// Replaces the driver's braking on an axle with braking of one wheel, by the slip of the other axle.
void Quorv1_WheelCollider::BrakeForStability() {
  const Car& car = *carController;
  const bool front = IsFront();
  // Oversteer is met at the front wheels and understeer at the main rear ones; other wheels keep
  // the driver's braking.
  if (!(front ? car.overSteering : IsMainRear() && car.underSteering)) return;
  const float slip = front ? car.rearSlip : car.frontSlip;
  const bool left = car.FrontLeftWheelCollider == this || car.RearLeftWheelCollider == this;
  // The sign of the slip picks the side. A slip of 0.3 with a brakeTorque of 2000 and a strength
  // of 0.5 gives the right wheel 300 and the left one 0.
  ApplyBrakeTorque(car.brakeTorque * car.ESPStrength * std::max(0.f, left ? -slip : slip));
}

void Quorv1_WheelCollider::ApplyBrakeTorque(float brake) {
  Car& car = *carController;
  if (car.ABS && car.handbrakeInput <= Car::kPressed) {
    // A torque of 1 or more counts as 1, so under real braking the slip alone is held against the
    // threshold. The brake is let go for this call only, since the next frame works out the torque
    // afresh.
    car.ABSAct = Clamp01(brake) * std::abs(ForwardSlip()) >= car.ABSThreshold;
    if (car.ABSAct) brake = 0;
  }
  wheelCollider().brakeTorque = brake;
}

}  // namespace cs
