#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/helpers/param_2_point.h"

namespace cs {

class Animator;
class BirdExt;
class Body;

/// A point of a herd's route.
class WolfCheck : public Component {
 public:
  Ref<WolfCheck> nextId;
  float minDistanceOK = 10;  // metres
};

/// One animal of a herd that the helicopter drives along its checkpoints: a wolf that bites, or a sheep.
class WolfOne : public Component {
 public:
  enum State : int { kIdle = 0, kAttacking = 1, kMoving = 2 };
  static constexpr int kWolves = 1, kSheep = 2;  // the row's opt1

  Ref<Animator> myAnim;
  Ref<WolfCheck> firstCheck;
  float MAXSPEED = 0.1f;  // metres a physics step
  float MAXTURN = 0.5f;   // degrees a physics step

  bool isOut = false;        // arrived or dead
  bool isAlmostOut = false;  // on its way to the next checkpoint
  int stepAnim = kIdle;
  int check = 0;  // legs started

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  void GoNextCheck();
  void Attack();
  void Death();

  /// The clip for a request ("idle", "attack", "run", "death") in this herd; "run" also sets the pace.
  std::string SheepOrWolfAnim(std::string_view request);

 private:
  static int Species();
  float MoveStep();
  void Arrive();
  void PlaySound();

  Ref<Body> thisRigidbody;
  Ref<WolfCheck> currentCheck;
  Ref<BirdExt> myMission;
  Param2Point myParam2Point;
  Vec3 vGoal{};
  float countTime = 0;
  float currentSpeedMove = 0;
};

}  // namespace cs
