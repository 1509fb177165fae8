#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/race/car/pid_controller.h"
#include "game/race/car/update_optimizer.h"

namespace cs {

class Body;
class Car;
class PlayerInput;
class VehicleAVFX;

/// A hover car: it floats on a spring, is thrust along its nose against a speed drag, sheds part of its slide each
/// step and turns by torque, with a simple gearbox, a drift state and a nitrous boost.
class VehicleMovement : public Component, public IUpdateOptimizer {
 public:
  float speed = 0;               // along the nose, m/s
  float driveForce = 17;         // m/s^2 at full throttle
  float slowVelFactor = 0.99f;   // per step off the throttle
  float brakeVelFactor = 0.95f;  // per step braking on the ground
  float angleOfRoll = 30;        // degrees
  float turnAmount = 2;
  float shakeAmount = 0.5f;
  float minimumTurnSpeed = 50;  // m/s
  float hoverHeight = 1.5f;     // metres, counted from 1 m above the car's origin
  float maxGroundDis = 5;
  float hoverForce = 300;  // m/s^2 at full output
  LayerMask groundLayer = 0;
  PIDController hoverPID;
  Ref<SceneObject> shipBody;     // turned and shaken for show
  float terminalVelocity = 100;  // m/s
  float hoverGravity = 20;       // m/s^2 a metre
  float fallGravity = 80;        // m/s^2
  int gear = 1;
  int gearCount = 5;
  std::vector<int> maxSpeedsPerGear{20, 40, 60, 80, 100};
  bool drifting = false;
  float driftEndTimer = 0;
  float driftMultiplier = 5;
  float driftAmount = 0;
  float maxNos = 0;
  float nosAmount = 0;  // 0..1 from pick-ups, up to 2 from drifting
  bool onNOS = false;
  Ref<Body> rigidBody;
  Ref<PlayerInput> playerInput;
  Ref<Car> thisCar;
  Ref<VehicleAVFX> vfx;
  float drag = 0;
  bool isOnGround = false;
  Vec3 origionalShipBodyPos{};
  Vec3 groundNormal = kUp;
  float normalRollAngle = 5;
  float driftRollAngle = 35;
  float normalTurnAmount = 1;
  float driftTurnAmount = 1;

  void OnFirstFrame() override;
  void OnCollisionStay(const Collision& collision) override;
  void Tick() override;
  void FixedTick() override;

  float GetSpeedPercentage() const;
  void IncreamentNos();
  /// The same hover from four wheel anchors.
  void CalculateHoverFourWheels();

 private:
  static constexpr float kDriftSlide = 10;    // m/s sideways
  static constexpr float kDriftGrace = 0.3f;  // seconds
  // The brake starts a drift only on a car that moves: held at a standstill it would score while going nowhere. Under
  // the crawl of brake and throttle held together (some 5.6 m/s), so that a drift race is still driven that way.
  static constexpr float kDriftLeastSpeed = 3;  // m/s over the ground
  // Where the thrust of a full reverse meets its drag; the slowing of an open throttle keeps the car a little under it.
  static constexpr float kReverseTopSpeed = 12;  // m/s

  bool IsActiveCar() const;
  void ShiftGears(float seconds);
  void TrackDrift(float seconds);
  void SwitchNos();
  void Steer(float seconds);
  void Shake();
  void CalculateHover();
  void CalculatePropulsion();
};

}  // namespace cs
