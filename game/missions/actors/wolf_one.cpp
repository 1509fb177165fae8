/*
 * Moves one animal of the herd through three states: idle, biting and on a leg. GoNextCheck starts
 * a leg, OnPhysicsStep steers the animal until it is near enough to its goal, and Arrive then
 * picks the next goal or ends the route. Wolves run on through the checkpoints, while sheep stop
 * at each one and wait for another GoNextCheck. The end of the route and a hit by the player both
 * set isOut, which ends the steps, and both report to the mission with OneMore.
 */
#include "game/missions/actors/wolf_one.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/missions/kinds/bird_ext.h"

namespace cs {
namespace {

constexpr float kFade = 0.3f;
constexpr float kBiteSeconds = 0.7f;
constexpr float kSheepRun = 0.11f, kSheepWalk = 0.05f;  // metres a physics step

}  // namespace

// Without a mission this gives 0, which is neither species: the animal then uses the sheep's
// clips, makes no sound and, like a wolf, does not stop at checkpoints.
int WolfOne::Species() { return Config::currentMISSION ? Config::currentMISSION->opt1 : 0; }

std::string WolfOne::SheepOrWolfAnim(std::string_view request) {
  const bool wolves = Species() == kWolves;
  if (request == "idle") return wolves ? "idleLookAround" : "idle1";
  if (request == "attack") return wolves ? "standBite" : "idle1";
  if (request == "death") return "death";
  if (request != "run") return "";
  if (wolves) return "run";
  // GoNextCheck raises check before it asks for this clip, so the first leg sees 1 and runs at
  // 0.11, and later legs walk at 0.05. Wolves have returned by now and keep the MAXSPEED they were
  // given.
  MAXSPEED = check == 1 ? kSheepRun : kSheepWalk;
  return check == 1 ? "run" : "walk";
}

void WolfOne::OnCreate() {
  myMission = FindOn<BirdExt>("Mission");
  if (!myAnim) myAnim = Object().GetInChildren<Animator>();
  myAnim->Play(SheepOrWolfAnim("idle"));
  stepAnim = kIdle;
  countTime = 0;
  thisRigidbody = Get<Body>();
  currentCheck = firstCheck;
  // The goal starts at the animal's own place, so with a positive minDistanceOK the first moving
  // step arrives at once and takes up the checkpoint after firstCheck.
  vGoal = Object().Position();
}

void WolfOne::GoNextCheck() {
  if (stepAnim == kMoving) return;
  isAlmostOut = true;
  stepAnim = kMoving;
  check += 1;
  myAnim->CrossFade(SheepOrWolfAnim("run"), kFade);
  // MoveStep eases the speed up from here, so each leg begins from a standstill.
  currentSpeedMove = 0;
  if (Species() == kSheep) PlaySound();
}

void WolfOne::Attack() {
  // A bite neither restarts itself nor interrupts a leg, whereas GoNextCheck may break off a bite.
  if (stepAnim == kAttacking || stepAnim == kMoving) return;
  countTime = 0;
  stepAnim = kAttacking;
  myAnim->CrossFade(SheepOrWolfAnim("attack"), kFade);
  if (Species() == kWolves) PlaySound();
}

void WolfOne::Death() {
  // OnCollisionEnter tests this flag before it calls Death, so further contacts do not count the
  // animal twice.
  isOut = true;
  if (myMission) myMission->OneMore();
  myAnim->SetStateSpeed(SheepOrWolfAnim("death"), 2);
  myAnim->CrossFade(SheepOrWolfAnim("death"), kFade);
  if (thisRigidbody) thisRigidbody->constraints |= Body::kFreezePitch | Body::kFreezeRoll;
}

void WolfOne::OnPhysicsStep() {
  if (Config::Step != Config::stepInGame || isOut) return;
  if (stepAnim == kMoving) {
    // MoveStep moves the animal as part of this test and returns the distance from before the
    // move. With no checkpoint it is not called, and the animal stays where it is.
    if (currentCheck && MoveStep() < currentCheck->minDistanceOK) Arrive();
  } else if (stepAnim == kAttacking) {
    countTime += Clock::Delta();
    if (countTime > kBiteSeconds) {
      stepAnim = kIdle;
      myAnim->CrossFade(SheepOrWolfAnim("idle"), kFade);
    }
  }
}

void WolfOne::Arrive() {
  if (currentCheck->nextId) {
    currentCheck = currentCheck->nextId;
    vGoal = currentCheck->Object().Position();
    // A wolf skips this and stays in kMoving with its run clip, already steering for the new goal.
    if (Species() == kSheep) {
      stepAnim = kIdle;
      myAnim->CrossFade(SheepOrWolfAnim("idle"), kFade);
      isAlmostOut = false;
    }
    return;
  }
  isOut = true;
  if (myMission) myMission->OneMore();
  stepAnim = kIdle;
  if (thisRigidbody) thisRigidbody->kinematic = true;
  // An animal that is in stands where it stopped, at the edge of the pen: it must not bar the way of those behind.
  if (const Ref<Collider> body = Get<Collider>()) body->isTrigger = true;
  myAnim->CrossFade(SheepOrWolfAnim("idle"), kFade);
}

float WolfOne::MoveStep() {
  SceneObject& self = Object();
  myParam2Point.calculParam(self.Position(), vGoal, self.EulerAngles().y);
  const float distance = myParam2Point.distanceXZ;
  // The target speed is distance / 45 up to MAXSPEED: at 0.1 it drops only within 4.5 m, so with
  // the default minDistanceOK of 10 the animal does not slow down before it arrives.
  currentSpeedMove = Lerp(currentSpeedMove, Clamp(distance / 45, -MAXSPEED, MAXSPEED), Clamp01(6 * Clock::Delta()));
  // An angle of 10 gives a turn of 0.22 degrees this step; from 22.5 upwards MAXTURN holds it at
  // 0.5.
  const float turn = Clamp(myParam2Point.angleXZ / 45, -MAXTURN, MAXTURN);
  // The step goes along the animal's heading, not straight to the goal, so it walks a curve while
  // it turns.
  const Vec3 position = self.Position() + self.Forward() * currentSpeedMove;
  const Quat rotation = self.Rotation() * AngleAxis(turn, kUp);
  if (thisRigidbody) {
    thisRigidbody->MovePosition(position);
    thisRigidbody->MoveRotation(rotation);
  } else {
    self.SetPose({position, rotation});
  }
  return distance;
}

void WolfOne::OnCollisionEnter(const Collision& collision) {
  if (Config::Step != Config::stepInGame || isOut) return;
  // It is enough that one of the two, the other object or the one carrying the touched collider,
  // is on the Player layer.
  if (collision.OtherObject().Layer() != Layer::Player && collision.other->Object().Layer() != Layer::Player) return;
  if (myMission) myMission->TouchObject();
  Death();
}

void WolfOne::PlaySound() {
  if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->Play();
}

}  // namespace cs
