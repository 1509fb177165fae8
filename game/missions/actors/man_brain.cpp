/*
 * Runs a stranded man as a state machine on stepAnim. He alternates between idling and waving
 * until GoLadder sends him off; then he walks to the ladder, faces it, climbs and ends in
 * SafeInCopter, and OutCopter later sets him down to walk clear. OnFrame refreshes the ladder goal
 * before the state acts, so walking and climbing follow a ladder that moves. The mission hears of
 * his boarding at once and of his death a second late. ManAnim and ManAnimMenu play timed phone
 * clips.
 */
#include "game/missions/actors/man_brain.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/missions/kinds/rescue_heli.h"

namespace cs {
namespace {

constexpr float kFade = 0.3f;
constexpr float kLadderStandOff = 0.45f;  // metres in front of the rungs
constexpr float kWaveSeconds = 2.5f;
constexpr float kClimbRate = 0.55f;  // metres a second before the climbing coefficient
constexpr float kAboardBelow = 2;    // metres under the anchor at which he is inside
constexpr float kStepOutSide = 10;   // metres to the helicopter's right, where he waits after the rescue
constexpr float kDeathReport = 1;    // seconds

float Heading(const SceneObject& object) { return object.EulerAngles().y; }

}  // namespace

void ManBrain::OnCreate() {
  if (const Ref<SceneObject> parent = Object().Parent()) myMission = parent->Get<RescueHeli>();
  if (!myAnim) myAnim = Object().GetInChildren<Animator>();
  if (myAnim) myAnim->Play("idle3");
  stepAnim = kIdle;
  // Starting at 2 against a limit of nbRandom + 3 = 4 brings the first wave after about two
  // seconds; later waits count from zero.
  countTime = 2;
  ladderCheck = FindObject("PlayerLadder");
  myHeli = FindObject("Player");
  nbRandom = 1;
  if (audioDeath) audioDeath->volume = 0.7f;
  if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->volume = 0.7f;
}

void ManBrain::OnFrame() {
  if (ladderCheck) vGoal = ladderCheck->Position() - ladderCheck->Forward() * kLadderStandOff;
  switch (stepAnim) {
    case kIdle:
      Idle();
      break;
    case kWaving:
      Wave();
      break;
    case kWalkingToLadder:
      if (WalkTowards(vGoal) < 0.2f) {
        myAnim->speed = 0.2f;
        stepAnim = kFacingLadder;
      }
      break;
    case kFacingLadder:
      FaceLadder();
      break;
    case kClimbing:
      Climb();
      break;
    case kOutOfCopter:
      if (myHeli && WalkTowards(myHeli->Position() + myHeli->Right() * kStepOutSide) < 1) {
        myAnim->speed = 1;
        myAnim->CrossFade("idle3", kFade);
        stepAnim = kStanding;
      }
      break;
    default:
      break;
  }
}

void ManBrain::Idle() {
  countTime += Clock::Delta();
  if (countTime <= nbRandom + 3) return;
  countTime = 0;
  myAnim->CrossFade("waving", kFade);
  if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->Play();
  stepAnim = kWaving;
}

void ManBrain::Wave() {
  countTime += Clock::Delta();
  if (countTime < kWaveSeconds) return;
  countTime = 0;
  myAnim->CrossFade("idle3", kFade);
  nbRandom = float(Utils::nbRandom(3));
  stepAnim = kIdle;
}

void ManBrain::FaceLadder() {
  const float target = Heading(*ladderCheck);
  const float heading = LerpAngle(Heading(Object()), target, Clamp01(7 * Clock::Delta()));
  Object().SetEulerAngles({0, heading, 0});
  // The blend closes only part of the gap each frame, so being within 4 degrees counts as facing
  // the ladder.
  if (std::abs(DeltaAngle(heading, target)) >= 4) return;
  countTime = 0;
  myAnim->speed = coefSpeedClimb;
  myAnim->CrossFade("climbing", kFade);
  // Kept relative to the goal, so the climb starts at his present height without a jump and rises
  // with the ladder.
  currentY = Object().Position().y - vGoal.y;
  stepAnim = kClimbing;
}

void ManBrain::Climb() {
  // With the default coefficient this is 0.55 * 1.8 = 0.99 m/s: from 10 m under the goal he has 8
  // m to climb, about eight seconds.
  currentY += kClimbRate * coefSpeedClimb * Clock::Delta();
  Object().SetPosition(vGoal + Vec3(0, currentY, 0));
  if (vGoal.y - Object().Position().y <= kAboardBelow) SafeInCopter();
}

// Headings here are radians, as the walking step's sine and cosine take them.
float ManBrain::WalkTowards(Vec3 goal) {
  const float dt = Clock::Delta();
  myParam2Point.calculParam(Object().Position(), goal, Heading(Object()));
  const float ease = Clamp01(4 * dt);
  currentSpeedTurn = Lerp(currentSpeedTurn, Clamp(myParam2Point.angleXZ / 35, -1, 1), ease);
  // Full pace is the target from 2 m out and falls to 0.6 at 1.2 m; that floor keeps him from
  // stalling short of the goal.
  currentSpeedMove = Lerp(currentSpeedMove, Clamp(myParam2Point.distanceXZ * 0.5f, 0.6f, 1), ease);
  // MAXTURN therefore counts in radians a second: the default 2 is about 115 degrees.
  const float heading = Heading(Object()) * kDegToRad + currentSpeedTurn * dt * MAXTURN;
  Object().SetEulerAngles({0, heading * kRadToDeg, 0});
  myAnim->speed = Clamp01(1.2f * currentSpeedMove);
  Object().Translate(Vec3(std::sin(heading), 0, std::cos(heading)) * (coefSpeedWalk * currentSpeedMove * dt * MAXSPEED),
                     Space::World);
  return myParam2Point.distanceXZ;
}

void ManBrain::GoLadder() {
  stepAnim = kWalkingToLadder;
  // Taken off before he nears the helicopter, since a touch in any living state would kill him,
  // even while climbing.
  if (const Ref<Collider> collider = Get<Collider>()) collider->Remove();
  myAnim->CrossFade("walking", 0.1f);
  myAnim->speed = coefSpeedWalk;
  currentSpeedMove = currentSpeedTurn = 0;
}

void ManBrain::SafeInCopter() {
  if (myMission) myMission->SafeInCopter();
  // OnFrame has no case for this state, so he stays put until OutCopter.
  stepAnim = kSafe;
  if (HidePerso) HidePerso->SetActive(false);
}

void ManBrain::OutCopter() {
  stepAnim = kOutOfCopter;
  if (HidePerso) HidePerso->SetActive(true);
  myAnim->speed = 1;
  myAnim->Play("walking");
  if (!myHeli) return;
  // Turned 130 degrees clockwise from the helicopter's heading, he faces right and backwards, away
  // from the nose.
  Object().SetEulerAngles({0, Heading(*myHeli) + 130, 0});
  Object().SetPosition(myHeli->Position() + myHeli->Right() * 1.5f - myHeli->Up() * 0.8f);
}

void ManBrain::OnTriggerEnter(Collider& other) {
  // Only kDead is below zero, so a second touch cannot replay the death or report it twice.
  if (other.Object().Layer() == Layer::Player && stepAnim >= 0) Death();
}

void ManBrain::Death() {
  stepAnim = kDead;
  myAnim->speed = 1;
  myAnim->CrossFade("death", 1);
  if (audioDeath) audioDeath->Play();
  After(kDeathReport, &ManBrain::TellDeath);
}

void ManBrain::TellDeath() {
  if (myMission) myMission->DeathMan();
}

void ManAnim::OnFirstFrame() {
  const Ref<Animator> anim = Object().GetInChildren<Animator>();
  if (anim) anim->Play("phonelong");
  After(1, [this] {
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->Play();
  });
  // The callback runs long after this function returns, so it holds its own copy of anim.
  After(25, [anim] {
    if (anim) anim->CrossFade("waiting", 0.03f);
  });
}

void ManAnimMenu::OnCreate() {
  // Any result but 1 leaves the person without a call for as long as the menu scene keeps him.
  if (Utils::nbRandom(4) != 1) return;
  const Ref<Animator> anim = Object().GetInChildren<Animator>();
  After(2, [anim] {
    if (anim) anim->CrossFade("phonelong", 0.03f);
  });
  After(27, [anim] {
    if (anim) anim->CrossFade("waiting", 0.03f);
  });
}

}  // namespace cs
