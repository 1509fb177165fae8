#include "game/missions/actors/simple_car_physic.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/clock.h"

namespace cs {
namespace {

constexpr float kSteerDegrees = 40;
constexpr float kPitchFloor = 0.75f, kPitchCeiling = 2;
constexpr float kBrakeLightHold = 2;  // seconds
constexpr float kBraking = 0.1f;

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
  ShowBrakeLights(false);
  if (CoM) body->SetCenterOfMass(CoM->LocalPosition() * Object().LocalScale());
  CurrentGear = 0;
}

void SimpleCarPhysic::OnPhysicsStep() { OnAIUpdate(steerInput, brakeInput, gasInput, Clock::Delta()); }

void SimpleCarPhysic::OnAIUpdate(float steering, float brake, float throttle, float /*deltaTime*/) {
  for (const Ref<WheelCollider>& wheel : FrontWheels) wheel->steerAngle = Clamp(steering, -1, 1) * kSteerDegrees;
  for (const auto* wheels : {&FrontWheels, &BackWheels}) {
    for (const Ref<WheelCollider>& wheel : *wheels) wheel->brakeTorque = brakeTorque * brake;
  }
  for (const Ref<WheelCollider>& wheel : BackWheels) wheel->motorTorque = EngineTorque * throttle;
  isBreaking = brake > kBraking;
  if (isBreaking) timeBrakingLight = Clock::Now();
}

void SimpleCarPhysic::OnFrame() {
  RPM = speed * 100;
  EngineRPM = RPM * GearRatio[CurrentGear];
  const float shownRpm = EngineRPM;
  ShiftGear();
  if (audioSource) audioSource->pitch = std::min(std::abs(shownRpm / MaxEngineRPM) + kPitchFloor, kPitchCeiling);

  if (isBreaking && !isBrakingLight) {
    ShowBrakeLights(true);
  } else if (!isBreaking && isBrakingLight && Clock::Now() - timeBrakingLight > kBrakeLightHold) {
    ShowBrakeLights(false);
  }
}

void SimpleCarPhysic::ShiftGear() {
  const int gears = int(GearRatio.size());
  if (EngineRPM >= MaxEngineRPM) {
    for (int gear = 0; gear < gears; ++gear) {
      if (RPM * GearRatio[gear] >= MaxEngineRPM) continue;
      CurrentGear = gear;
      break;
    }
  } else if (EngineRPM <= MinEngineRPM) {
    for (int gear = gears - 1; gear >= 0; --gear) {
      if (RPM * GearRatio[gear] <= MinEngineRPM) continue;
      CurrentGear = gear;
      break;
    }
  }
}

void SimpleCarPhysic::ShowBrakeLights(bool on) {
  isBrakingLight = on;
  for (const Ref<SceneObject>& light : brakeLigths) light->SetActive(on);
}

}  // namespace cs
