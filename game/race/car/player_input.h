#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cs {

class IUpdateOptimizer;
class ShipAI;
class VehicleMovement;

/// Fills a race car's inputs from the player or its AI, then runs every part of the car in order.
class PlayerInput : public Component {
 public:
  std::string verticalAxisName = "Vertical";
  std::string horizontalAxisName = "Horizontal";
  std::string brakeName = "Brake";
  std::string nosInputName = "Jump";

  float thruster = 0;  // -1..1
  float rudder = 0;
  bool braking = false;
  bool nosInput = false;

  std::vector<IUpdateOptimizer*> essentioalComponents;
  Ref<ShipAI> shipAI;
  Ref<VehicleMovement> movement;
  bool isAI = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void EnableAI();
  void DisableAI() { isAI = false; }

 private:
  void AIInput();
  void ReadPlayer();
  void ReadTouch();

  // A phone's throttle is always open, so a car stopped against a barrier backs up while the brake is held.
  static constexpr float kStoppedSpeed = 1.5f;  // m/s
  static constexpr float kReverseAfter = 0.6f;  // seconds of the brake held at a stop
  float m_brakeHeldStopped = 0;
};

/// Drives a race car along the track's waypoints.
class ShipAI : public Component {
 public:
  Ref<class WaypointGroup> wayPointGroup;
  Ref<Component> agent;  // not used
  int currentWaypoint = 1;
  Ref<VehicleMovement> movement;
  std::vector<IUpdateOptimizer*> essentioalComponents;  // not used
  float v = 0;                                          // thrust
  float h = 0;                                          // heading error, radians
  bool brake = false;

  /// Starts at waypoint 1: the track's grid lies between the lap line and it.
  void OnFirstFrame() override;
  void Tick(float delta);
  void CarHandeling() {}

 private:
  static constexpr float kReachedDistance = 25;  // metres
  static constexpr int kSkipAhead = 3;
  static constexpr float kBrakeAngle = 0.4f;  // radians
};

}  // namespace cs
