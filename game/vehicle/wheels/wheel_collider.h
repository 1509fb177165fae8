#pragma once

#include "engine/physics/wheel_collider.h"
#include "game/core/order.h"
#include "game/vehicle/settings.h"
#include "game/vehicle/wheels/ground_materials.h"

namespace cs {

class ParticleSystem;
class Quorv1_CarControllerV3;
class Quorv1_Skidmarks;

/// One wheel of a car, beside its WheelCollider: it turns the car's state into torque, braking, steering and grip, and
/// shows and sounds the result.
class Quorv1_WheelCollider : public Component {
 public:
  using GroundRow = Quorv1_GroundMaterials::GroundMaterialFrictions;

  float camber = 0;              // degrees
  float startSlipValue = 0.25f;  // marks, smoke and squeal start beyond it
  // Ceilings of the friction curves' asymptotes (min) and extrema (max) while drifting.
  float minForwardStiffness = 0.75f, maxForwardStiffness = 1;
  float minSidewaysStiffness = 0.75f, maxSidewaysStiffness = 1;

  // Written by the car.
  Ref<SceneObject> wheelModel;
  float tractionHelpedSidewaysStiffness = 1;

  // What the wheel did in the last step.
  float wheelRPMToSpeed = 0;  // km/h
  float wheelSlipAmountForward = 0, wheelSlipAmountSideways = 0, totalSlip = 0;
  std::vector<Ref<ParticleSystem>> allWheelParticles;

  int Order() const override { return CallOrder::kCarWheel; }
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  WheelCollider& wheelCollider() const {
    if (!_wheelCollider) _wheelCollider = Get<WheelCollider>();
    return *_wheelCollider;
  }
  Quorv1_GroundMaterials& physicsMaterials() const { return QuorvGroundMaterials(); }
  const std::vector<GroundRow>& physicsFrictions() const { return QuorvGroundMaterials().frictions; }

  // Signed, and 0 in the air.
  float ForwardSlip() const;
  float SidewaysSlip() const;
  bool IsFront() const;
  bool OverTorque() const;
  /// Another wheel of the car slips more than this one.
  bool isSkidding() const;
  /// The curve with a new shape and its old stiffness.
  static FrictionCurve SetFrictionCurves(FrictionCurve curve, float extremumSlip, float extremumValue,
                                         float asymptoteSlip, float asymptoteValue);

 private:
  Quorv1_Settings& Quorv1Settings() const { return *Quorv1SettingsInstance; }
  Quorv1_GroundMaterials& QuorvGroundMaterials() const { return *QuorvGroundMaterialsInstance; }
  bool IsMainRear() const;

  // wheel_collider.cpp
  void Drive();
  std::optional<float> TorqueShare() const;
  void Brake();
  void BrakeForStability();
  void ApplyMotorTorque(float torque);
  float TractionControlled(float torque);
  void ApplySteering();
  void ApplyBrakeTorque(float brake);

  // wheel_friction.cpp
  void ApplyBehaviorPreset();
  void Frictions();
  const GroundRow* GroundUnderWheel() const;
  const GroundRow* TerrainUnderWheel() const;
  void Drift();

  // wheel_effects.cpp
  void FindSkidmarks();
  void CreateSkidSound();
  void CreateGroundParticles();
  void ShowGroundParticles(float groundSlip);
  bool WheelAlign();
  void WheelCamber();
  void SkidMarks();
  void Audio();

  LazyAsset<Quorv1_Settings> Quorv1SettingsInstance;
  LazyAsset<Quorv1_GroundMaterials> QuorvGroundMaterialsInstance;
  mutable Ref<WheelCollider> _wheelCollider;
  Ref<Quorv1_CarControllerV3> carController;
  Ref<Body> rigid;
  std::vector<Ref<Quorv1_WheelCollider>> allWheelColliders;  // the car's other wheels

  FrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;
  float orgForwardStiffness = 1, orgSidewaysStiffness = 1;

  float wheelRotation = 0;  // degrees
  float m_appliedCamber = kInfinity;
  Ref<Quorv1_Skidmarks> skidmarks;
  int lastSkidmark = -1;
  Ref<AudioSource> audioSource;
  AudioClipPtr audioClip;
  Ref<ParticleSystem> emission;  // only rear wheels have one
};

}  // namespace cs
