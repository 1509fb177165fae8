#pragma once

#include "engine/scene/component.h"
#include "game/core/helpers/param_2_point.h"

namespace cs {

class Animator;
class AudioSource;
class RescueHeli;

/// A stranded person: waves, walks to the ladder when told, climbs into the helicopter, and climbs out after the
/// rescue. The helicopter touching him before that kills him.
class ManBrain : public Component {
 public:
  enum State : int {
    kDead = -1,
    kIdle = 0,
    kWaving = 1,
    kWalkingToLadder = 2,
    kFacingLadder = 22,
    kClimbing = 3,
    kSafe = 10,
    kOutOfCopter = 11,
    kStanding = 12,
  };

  Ref<Animator> myAnim;
  Ref<SceneObject> HidePerso;  // the visible body
  Ref<AudioSource> audioDeath;
  float MAXSPEED = 0.3f, MAXTURN = 2;
  float coefSpeedClimb = 1.8f, coefSpeedWalk = 1.9f;

  int stepAnim = kIdle;

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void GoLadder();
  void OutCopter();
  void Death();
  void SafeInCopter();

 private:
  float WalkTowards(Vec3 goal);
  void Idle();
  void Wave();
  void FaceLadder();
  void Climb();
  void TellDeath();

  Ref<SceneObject> myHeli, ladderCheck;
  Ref<RescueHeli> myMission;
  Param2Point myParam2Point;
  Vec3 vGoal{};
  float countTime = 2;
  float currentSpeedMove = 0, currentSpeedTurn = 0;
  float nbRandom = 1;
  float currentY = 0;
};

/// A person standing about in the world, on the phone.
class ManAnim : public Component {
 public:
  void OnFirstFrame() override;
};

/// A person in a menu scene, who sometimes takes a call.
class ManAnimMenu : public Component {
 public:
  void OnCreate() override;
};

/// A point of a person's route.
class ManCheck : public Component {
 public:
  Ref<ManCheck> nextId;
  float minDistanceOK = 10;  // metres
};

}  // namespace cs
