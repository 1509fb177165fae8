#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cs {

class AudioSource;
class Body;
class WheelCollider;

/// The plain body of a mission AI car: three inputs on wheel colliders, an engine note over five gears, brake lights.
class SimpleCarPhysic : public Component {
 public:
  std::vector<Ref<WheelCollider>> FrontWheels, BackWheels;
  std::vector<Ref<SceneObject>> brakeLigths;
  Ref<SceneObject> CoM;  // optional: the centre of mass

  float EngineTorque = 1500;  // N m on each back wheel at full throttle
  float brakeTorque = 1500;   // N m on each wheel at full brake
  std::vector<float> GearRatio{3.5f, 2.5f, 2.0f, 1.5f, 1.0f};
  float MaxEngineRPM = 3000, MinEngineRPM = 1000;
  float direction = 1;  // 1 forward, -1 reversing: set and read by its driver, the body itself ignores it

  // Written by the driver.
  float speed = 0;  // as its driver gives it: the mission AI car's in km/h
  float gasInput = 0, steerInput = 0, brakeInput = 0;

  bool isBreaking = false;
  int CurrentGear = 0;
  float EngineRPM = 0, RPM = 0;
  bool isBrakingLight = false;
  float timeBrakingLight = 0;  // when the car last braked

  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  /// Each input in -1..1.
  void OnAIUpdate(float steering, float brake, float throttle, float deltaTime);
  /// The engine's speed for `speed`, the gear it then wants, and the note's pitch.
  void UpdateEngine();
  Body& Rigidbody() const { return *body; }

  static constexpr float kMaxSteer = 40;  // degrees

 private:
  void ShiftGears();
  void UpdateBrakeLights();

  Ref<Body> body;
  Ref<AudioSource> audioSource;
};

/// The visible wheel of a SimpleCarPhysic: it turns with its collider's steering and rolls with the car's speed.
class SimpleCarWheel : public Component {
 public:
  Ref<WheelCollider> CorrespondingCollider;
  Ref<SimpleCarPhysic> mySimpleCar;
  float RotationValue = 0;  // degrees of roll

  void OnCreate() override { myTransform = Object(); }
  void OnFrame() override;

 private:
  Ref<SceneObject> myTransform;
  bool i = false;  // the wheel is posed every other frame
};

}  // namespace cs
