/*
 * Turns a driver's steering, brake and throttle into wheel angles and torques each physics step,
 * and each frame derives engine speed, gear, sound pitch and brake lights. The speed is not
 * measured from the body: the driver must keep writing it, or the note and gear go stale.
 * SimpleCarWheel takes its roll from that same speed and its steering from the wheel collider.
 */
#include "game/missions/actors/simple_car_physic.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"

namespace cs {
namespace {

constexpr float kRpmPerSpeed = 100;
constexpr float kIdlePitch = 0.75f, kHighestPitch = 2;
constexpr float kBrakeThreshold = 0.1f;
constexpr float kBrakeLightHold = 2;   // seconds after the last brake
constexpr float kMaxRollSpeed = 1800;  // degrees a second
constexpr float kRollPerSpeed = 40;    // degrees a second for each m/s

}  // namespace

void SimpleCarPhysic::OnCreate() {
  body = Get<Body>();
  audioSource = Get<AudioSource>();
  if (audioSource) {
    audioSource->SetEnabled(true);
    audioSource->Play();
  }
}

void SimpleCarPhysic::OnEnable() {
  for (const Ref<SceneObject>& light : brakeLigths) light->SetActive(false);
  isBrakingLight = false;
  if (CoM && body) body->SetCenterOfMass(CoM->LocalPosition() * Object().LocalScale());
  CurrentGear = 0;
}

void SimpleCarPhysic::OnPhysicsStep() { OnAIUpdate(steerInput, brakeInput, gasInput, Clock::Delta()); }

void SimpleCarPhysic::OnAIUpdate(float steering, float brake, float throttle, float /*deltaTime*/) {
  for (const Ref<WheelCollider>& wheel : FrontWheels) wheel->steerAngle = Clamp(steering, -1, 1) * kMaxSteer;
  for (const Ref<WheelCollider>& wheel : FrontWheels) wheel->brakeTorque = brakeTorque * brake;
  for (const Ref<WheelCollider>& wheel : BackWheels) {
    wheel->brakeTorque = brakeTorque * brake;
    wheel->motorTorque = EngineTorque * throttle;
  }
  isBreaking = brake > kBrakeThreshold;
  // Renewed on each braking step, so the lights' two seconds count from the last one.
  if (isBreaking) timeBrakingLight = Clock::Now();
}

void SimpleCarPhysic::OnFrame() {
  UpdateEngine();
  UpdateBrakeLights();
}

void SimpleCarPhysic::UpdateEngine() {
  RPM = speed * kRpmPerSpeed;
  EngineRPM = RPM * GearRatio[CurrentGear];
  ShiftGears();
  // At rest the pitch is 0.75; at 3000 rpm it is 1.75, and from 3750 rpm it stays at 2.
  const float pitch = std::min(std::abs(EngineRPM / MaxEngineRPM) + kIdlePitch, kHighestPitch);
  if (audioSource) audioSource->pitch = pitch;
}

// Judged on the speed of the gear the car was in, so that a shift shows in the next frame's note.
void SimpleCarPhysic::ShiftGears() {
  const int gears = int(GearRatio.size());
  if (EngineRPM >= MaxEngineRPM) {
    // The lowest gear that brings the engine under its maximum wins. At speed 20, RPM is 2000:
    // ratio 1.5 gives exactly 3000 and fails, so 1.0 is taken. If none fits, the gear stays.
    for (int gear = 0; gear < gears; ++gear) {
      if (RPM * GearRatio[gear] < MaxEngineRPM) {
        CurrentGear = gear;
        return;
      }
    }
  } else if (EngineRPM <= MinEngineRPM) {
    // Searched from the top: at speed 5, RPM is 500, ratio 2.0 gives just 1000 and fails, and 2.5
    // gives 1250. At a standstill no gear passes and the present one stays.
    for (int gear = gears - 1; gear >= 0; --gear) {
      if (RPM * GearRatio[gear] > MinEngineRPM) {
        CurrentGear = gear;
        return;
      }
    }
  }
}

void SimpleCarPhysic::UpdateBrakeLights() {
  const bool lightsOn = isBreaking && !isBrakingLight;
  const bool lightsOff = !isBreaking && isBrakingLight && Clock::Now() - timeBrakingLight > kBrakeLightHold;
  if (!lightsOn && !lightsOff) return;
  // When only lightsOff holds, lightsOn is false, so one value serves both changes.
  for (const Ref<SceneObject>& light : brakeLigths) light->SetActive(lightsOn);
  isBrakingLight = lightsOn;
}

void SimpleCarWheel::OnFrame() {
  if (!mySimpleCar || !CorrespondingCollider) return;  // a car on the magnet has lost its driving: its wheels stay
  i = !i;
  if (!i) return;
  const Quat steered = Euler(RotationValue, CorrespondingCollider->steerAngle, 0);
  myTransform->SetRotation(CorrespondingCollider->Object().Rotation() * steered);
  // The roll reaches its cap at a speed of 45.
  RotationValue += Clock::Delta() * std::min(mySimpleCar->speed * kRollPerSpeed, kMaxRollSpeed);
  if (RotationValue > 360) RotationValue -= 360;
}

}  // namespace cs
