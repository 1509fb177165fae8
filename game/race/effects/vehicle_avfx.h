#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/race/car/update_optimizer.h"

namespace cs {

class AudioSource;
class Car;
class ChromaticAbriation;
class FollowStage;
class Light;
class MeshRenderer;
class NoiseStage;
class ParticleSystem;
class PlayerInput;
class Projector;
class StateDrivenCamera;
class VehicleMovement;
class VirtualCamera;

/// What a race car shows and sounds like apart from its motion: wheels, skids, engine, NOS flame, brake lights.
class VehicleAVFX : public Component, public IUpdateOptimizer {
 public:
  Ref<ParticleSystem> engineThruster, wallGrind, nosPickEffect;
  Ref<SceneObject> lightTrails;
  float minTrailSpeed = 20;  // not used
  Ref<Light> exhaustLight;
  Color thrustColor{0.3f, 0.6f, 0.8f, 1};
  Color brakeColor{1, 0, 0, 1};
  float engineMinVol = 0.25f, engineMaxVol = 0.6f;
  float engineMinPitch = 0.3f, engineMaxPitch = 0.8f;
  Ref<AudioSource> engineAudio, skidAudio, grindAudio, nosStart, nosLoop;
  Ref<SceneObject> carbody;
  Ref<MeshRenderer> carBackLights;
  float wheelGroundOffset = 0.2f;
  std::array<Ref<SceneObject>, 4> WheelTrans;  // anchors
  std::array<Ref<SceneObject>, 4> wheels;      // meshes
  float skidWidth = 0.2f;
  std::array<Vec3, 2> lastPos{};
  int skidding = 0;
  Ref<PlayerInput> input;
  Ref<VehicleMovement> movement;
  float thrusterStartLife = 0;  // not used
  float lightStartIntensity = 2;
  bool grinding = false;
  std::array<Ref<ParticleSystem>, 4> asphaltSkids, dirtSkids;
  std::vector<Ref<MeshRenderer>> renders;  // not used

  void OnFirstFrame() override { FirstFrame(); }
  void OnCollisionStay(const Collision&) override {}
  void OnCollisionExit(const Collision&) override { grinding = false; }

  void Tick() override { FrameStep(); }
  void FixedTick() override { PhysicsStep(); }
  virtual void LateTick() {}

  void BrakeLights();
  void UpdateExhaustLight();
  void SkidingMesh(Vec3 hitPoint);
  void SetupSkidEffects();
  void SetupCarColor() {}
  void SetupchassisJoint() {}

 protected:
  static constexpr float kLoftedWheelHeight = 0.1438434f;

  virtual void FirstFrame();
  virtual void FrameStep();
  virtual void PhysicsStep() { BrakeLights(); }
  Routine DissolveEffect();

 private:
  void TurnWheels();
};

/// A screen blur that grows from the middle out.
class RadialBlur : public ImageEffect {
 public:
  float intensity = 0;

  bool Prepare() override;
};

/// The player's race car: its saved stickers, rims and spoiler, the camera's feel, the drift and lap toasts, and the
/// return from the slow-motion pause.
class VehicleVFX : public VehicleAVFX {
 public:
  Ref<Projector> bonnetProjector, sideProjector;
  std::array<Ref<MeshRenderer>, 4> wheelMeshes;
  Ref<MeshRenderer> spoilerMeshes;
  Ref<RadialBlur> radialBlur;
  Ref<ChromaticAbriation> chromaticAbriation;
  Ref<NoiseStage> cameraNoise;
  Ref<FollowStage> virtualCam;
  Ref<VirtualCamera> virtualBase;
  Ref<Component> virtualLense;  // not used
  bool isInit = false;
  Ref<SceneObject> body;  // not used

  void OnEnable() override;
  void OnDisable() override;

  void ChangeBonnetSticker(int index);
  void ChangeSideSticker(int index);
  void ChangeCarRim(int index);
  void ChangeCarSpoiler(int index);
  void ResetCamera();
  void OnLapCleared(Car& car);
  void GetSpoilerMeshFilters() {}

 protected:
  void FirstFrame() override;
  void FrameStep() override;

 private:
  static constexpr float kFringeKick = 0.013f, kFringeRest = 0.001f;

  void FeelTheSpeed(float seconds);
  void ReturnFromPause();
};

}  // namespace cs
