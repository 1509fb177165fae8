#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class Animator;
class Body;
class MeshRenderer;

/// Reach the goal before the time is up, running down as few of the wild boars as possible. The end zone wins.
class SanglierMain : public OlderMission {
 public:
  std::string Msg1 = "Drive quickly & safely to the goal";

  bool isFinnished = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// A boar was hit.
  void TouchObject();
  void missionFAILED();
  /// The end zone's, before its win: stars by the boars hit.
  void MissionOK();
};

/// A wild boar: it idles until the player comes near, then walks or runs a little way, turning, and idles again.
class SanglierOne : public Component {
 public:
  int ID = 0;                  // also the seconds by which its idle is out of step
  float ActiveDist = 100;      // metres, in |dx| + |dz|
  float distActiveMesh = 240;  // likewise: shown within
  bool typeMoveSlow = false, typeMoveFast = false;
  bool typeTurnCircle = false, typeTurnZigZag = false;
  float distMove = 20;  // metres of a run
  float maxSpeed = 1;   // metres a step
  float accMove = 1;    // metres a step, each step
  float accRot = 0.1f;  // degrees a step in a circle; the zigzag's rate
  float aRot = 0.1f;    // degrees a step: the zigzag's swing

  bool isActivate = false, isOnceActivate = false, isDead = false;
  bool meshActive = false;
  float vitesseXZ = 0, distTotal = 0;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  void Death();

 private:
  void ShowWhenNear(float distance);
  void Wake();
  void Move();
  void Turn();
  void Hit(const SceneObject& other);

  Ref<SanglierMain> myMission;
  Ref<Animator> myAnim;
  Ref<Body> thisRigidbody;
  Ref<SceneObject> thisTransform, player;
  std::vector<Ref<MeshRenderer>> myRenderer;  // its model's pieces
};

}  // namespace cs
