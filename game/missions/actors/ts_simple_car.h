#pragma once

#include "engine/physics/physics.h"
#include "game/core/layers.h"

namespace cs {

class AudioSource;
class ParticleSystem;
class TrafficAI;
class TrafficNavigation;
class WheelCollider;

/// The body of a traffic car: a cheap kinematic imposter far from the player, a real car on wheels near by.
class TSSimpleCar : public Component {
 public:
  Ref<SceneObject> RealCar, ImposterCar;
  std::vector<Ref<WheelCollider>> FrontWheels, BackWheels;
  Ref<SceneObject> CoM;
  Ref<ParticleSystem> crashedSmokes;  // with a sound on its object

  float MaxSpeed = 13;       // m/s
  float EngineTorque = 600;  // N m
  float brakeTorque = 400;
  float maxAcceleration = 5;  // m/s^2
  bool carCanCrash = false;
  float minSpdForCrash = 10;  // m/s

  float accXZ_imposter = 0.1f;   // m/s for each fiftieth of a second; per second once created
  float turnSpeed_imposter = 3;  // degrees, likewise
  float RefreshTime = 0.15f;     // seconds between the imposter's looks at the ground
  LayerMask layerMask = MaskOf(Layer::World, Layer::SmallObject, Layer::MediumObject, Layer::LargeObject);

  bool superSimplePhysics = false;
  bool crashed = false;
  int CurrentGear = 0;
  float mySpeed = 0;
  float currentMaxSpeed = 13;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override { UpdateCar(Clock::Delta()); }
  void OnCollisionEnter(const Collision& collision) override;

  // The traffic package's calls.
  void OnAIUpdate(float steer, float brake, float throttle, bool isUpSideDown, float deltaTime);
  void UpdateCarSpeed(float& speed) { speed = mySpeed / kSpeedReportScale; }
  void OnTurnLeft() {}
  void OnTurnRight() {}
  void OnCloserRange();
  void OnFarRange();

  void MakeItReal(bool yes);
  void UpdateMaxSpeed();
  void GoingCrash();

  static constexpr float kSpeedReportScale = 1.5f;

 private:
  void UpdateCar(float dt);
  void LimitAcceleration(float dt);
  void UpdateImposterSpeed(float dt);
  void FindGround();
  void MoveImposter(float dt);

  Ref<Body> body;
  Ref<AudioSource> audioSource;
  Ref<TrafficAI> m_ai;
  Ref<TrafficNavigation> m_navigation;

  bool upSideDown = false;
  bool isBreaking = false;
  float steering = 0;
  float lastSpeed = 0;
  float vitesseXZ_imposter = 0;
  Vec3 currentSpeed_imposter{};
  RayHit groundHit{.normal = kUp};
  float groundDistance = 0;
  float countRefreshTime = 0;
};

}  // namespace cs
