#pragma once

#include "engine/physics/physics.h"
#include "game/core/helpers/param_2_point.h"

namespace cs {

class ArrestMain;
class Body;
class ParticleSystem;
class Quorv1_AIWaypointsContainer;
class ShakeoffMain;
class SimpleCarPhysic;

/// Drives a mission AI car: round a waypoint route for some laps, or after the player. It steers clear of what its
/// six rays meet, slows in brake zones, backs out when stuck, can pass through the world to catch up, crashes on a
/// hard hit, and tells the shake-off and arrest kinds of each contact with the player.
class AICarController : public Component {
 public:
  enum class AIType { FollowWaypoints, ChasePlayer };

  AIType _AIType = AIType::FollowWaypoints;
  Ref<Quorv1_AIWaypointsContainer> waypointsContainer;
  int currentWaypoint = 0;
  Ref<SceneObject> targetChase;  // the player's car when not set
  LayerMask obstacleLayers = kAllLayers;
  int wideRayLength = 20, tightRayLength = 20, sideRayLength = 3;  // metres
  float originalMaxSpeed = 100;                                    // km/h
  int nbLap = 1;
  float waitBegin = 0;  // seconds after the start
  Ref<SceneObject> Gyrophare;
  float SteerATT = 1.5f, SteerACC = 0.3f;  // per second
  bool canTroughObject = false;
  bool CrashIfStoped = true;  // after 9 s in all under 1 km/h
  bool AvoidObject = true;
  bool WaitIfPlayerTooFar = false;
  std::vector<Ref<SceneObject>> allCollider;
  float TimeBeforeGiveUp = 120;  // seconds of chase
  float BeginForward = 0;        // seconds straight ahead at the start of a chase
  int nextWaypointPassRadius = 40;
  int OffsetCheckpointPos = 0;  // metres of random sideways offset of the route points
  bool carCanCrash = false;
  Ref<ParticleSystem> crashedSmokes;  // with its sound on its object
  float minSpdForCrash = 10;          // m/s of closing speed

  // State.
  int lap = 0;
  bool ignoreWaypointNow = false;
  Vec3 currentCheckpointPos{};
  float Speed = 0;  // km/h
  bool IsCrashed = false, IsFinnished = false, IsGiveUp = false, IsTransparent = false;
  float steerInput = 0, gasInput = 0, brakeInput = 0;
  float currentMaxSpeed = 100;
  float rayInput = 0;
  bool raycasting = false;
  float resetTime = 0;
  bool inBrakeZone = false;
  float maximumSpeedInBrakeZone = 0;
  Param2Point myParam2Point;
  float countArreter = 0;
  float steerWhenFinish = 1;
  float ForceBrake = 0, ForceBrakeDelay = 0;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  void ForceFinnish();
  void ForceFinnishCrashed() { GoingCrash(); }

  void Navigation();
  void FixedRaycasts();
  void FeedQuorv();
  void Resetting();
  void GoingCrash();

 private:
  void PickCheckpointPos();
  void ChaseTarget();
  void TurnTransparent(bool transparent);
  void PassWaypoint();

  float maximumSpeedDiv36 = 100 / 3.6f;
  float countBegin = 0;
  Ref<SimpleCarPhysic> carController;
  Ref<Body> rigid;
  Ref<ShakeoffMain> myShakeMain;
  Ref<ArrestMain> myArrestMain;
  Ref<SceneObject> myPlayer;
  std::vector<int> m_solidLayers;  // of allCollider, while transparent
};

}  // namespace cs
