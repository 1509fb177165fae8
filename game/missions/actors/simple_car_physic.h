#pragma once

#include <array>

#include "engine/scene/component.h"

namespace cs {

class AudioSource;
class Body;
class WheelCollider;

/// The plain wheel-collider body of a mission AI car, driven by steer, brake and gas; its engine note follows a
/// five-gear model, and its brake lights stay on a moment after braking.
class SimpleCarPhysic : public Component {
 public:
  std::vector<Ref<WheelCollider>> FrontWheels, BackWheels;
  std::vector<Ref<SceneObject>> brakeLigths;
  Ref<SceneObject> CoM;
  float EngineTorque = 1500;  // N m
  float brakeTorque = 1500;
  std::array<float, 5> GearRatio{3.5f, 2.5f, 2.0f, 1.5f, 1.0f};
  float MaxEngineRPM = 3000, MinEngineRPM = 1000;

  // Written by the driver.
  float speed = 0;  // km/h
  int direction = 1;
  float gasInput = 0, steerInput = 0, brakeInput = 0;

  int CurrentGear = 0;
  float EngineRPM = 0, RPM = 0;
  bool isBreaking = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  /// Steering, brake and throttle, each -1..1.
  void OnAIUpdate(float steering, float brake, float throttle, float deltaTime);
  Body& Rigidbody() const { return *body; }

 private:
  void ShiftGear();
  void ShowBrakeLights(bool on);

  Ref<Body> body;
  Ref<AudioSource> audioSource;
  bool isBrakingLight = false;
  float timeBrakingLight = 0;
};

}  // namespace cs
