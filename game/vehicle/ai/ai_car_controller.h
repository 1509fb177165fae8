#pragma once

#include "engine/scene/component.h"

namespace cs {

class NavigationAgent;
class Quorv1_AIWaypointsContainer;
class Quorv1_CarControllerV3;

/// Drives the car on its object round a route or after a target, steering clear of what its six rays meet.
class Quorv1_AICarController : public Component {
 public:
  enum class AIType { FollowWaypoints, ChasePlayer };

  AIType _AIType = AIType::FollowWaypoints;
  Ref<Quorv1_AIWaypointsContainer> waypointsContainer;  // empty: the scene's first
  Ref<SceneObject> targetChase;
  int nextWaypointPassRadius = 40;  // metres
  LayerMask obstacleLayers = kAllLayers;
  int wideRayLength = 20, tightRayLength = 20, sideRayLength = 3;  // metres
  bool limitSpeed = false;
  float maximumSpeed = 100;  // km/h
  bool smoothedSteer = true;

  // Progress.
  int currentWaypoint = 0;
  int totalWaypointPassed = 0;
  int lap = 0;
  bool inBrakeZone = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  const char* WhatIsMissing() const;
  void Navigation();
  void ChoosePedals(float pathSteer);
  void PassWaypoint();
  void FixedRaycasts();
  void FeedQuorv();
  void Resetting();

  Ref<Quorv1_CarControllerV3> carController;
  Ref<NavigationAgent> navigator;
  Ref<SceneObject> navigatorObject;

  float steerInput = 0, gasInput = 0, brakeInput = 0;
  float rayInput = 0;  // the steering that avoids obstacles
  bool ignoreWaypointNow = false;
  float maximumSpeedInBrakeZone = 0;
  float resetTime = 0;  // seconds stuck
};

}  // namespace cs
