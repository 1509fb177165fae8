/*
 * Flies an AI helicopter along a route while judging how well the player keeps up. After the start
 * delay, OnFrame runs Judge, which tracks the gap and can lose the mission, then FlyOn, which
 * moves the helicopter and picks the next point. A point with no successor leads to EndRoute,
 * which settles the result and wins after a delay through Endmission. isFinnished ends both steps
 * and switches OnFrame to slowing the rotors.
 */
#include "game/missions/kinds/follow_me_copter.h"

#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/missions/actors/ai_heli.h"
#include "game/missions/kinds/follow_car.h"
#include "game/missions/manage_mission.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kVolume = 0.8f;
constexpr float kEndDelay = 2;                            // seconds
constexpr float kIdleRotor = 20, kRotorSmoothing = 1.8f;  // degrees a second; seconds

}  // namespace

void FollowMeCopter::OnFirstFrame() {
  StepIntro = false;
  wait1sec = 0;
  ResetScores(false);
  Config::currentScore = -1;
  isFinnished = false;
  distance = 1000;
  maxDistance = 0;
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->volume = kVolume;
  once = false;
  currentPos = FindOn<ParcoursInit>("ParcoursPos1");
  aiHeli = FindObject("AI");
  // Falls back to the mission's own object, so aiHeli can be used below without a test.
  if (!aiHeli) aiHeli = Object();
  myPointToPointMove = aiHeli->Get<AiPointToPointMove>();
  aiMove = aiHeli->Get<AiMove>();
  rotatePale1 = FindOn<HeliRotateY>("ai_pale1");
  rotatePale2 = FindOn<HeliRotateX>("ai_pale2");
  if (currentPos) vGoal = currentPos->Object().Position();
  Objective(Msg1, Write::kInkWhite, true);
  Story("It was the wrong car. The traitor is in the copter. Follow the copter !", 10, 0.5f);
}

void FollowMeCopter::OnFrame() {
  if (isFinnished) {
    SlowRotors();
    return;
  }
  if (!InGame() || HoldsBack(waitBegin, countBegin)) return;
  if (!std::exchange(once, true)) {
    if (const Ref<AudioSource> engine = aiHeli->Get<AudioSource>()) engine->Play();
  }
  Judge();
  // A lost mission ends here: the route may not end it a second time in the same frame.
  if (isFinnished) return;
  FlyOn();
}

void FollowMeCopter::Judge() {
  distance = GroundGap(myHeli->Object().Position(), aiHeli->Position());
  // During the grace period the gap is measured but neither judged nor recorded, so a wide start
  // costs nothing.
  if (wait1sec < kGrace) {
    wait1sec += Clock::Delta();
    return;
  }
  if (distance > DistanceFailed) {
    missionFailed();
    return;
  }
  maxDistance = std::max(maxDistance, distance);
  Config::currentScore = maxDistance;
  Config::winScore = FormatFixed(distance, 1);
}

void FollowMeCopter::FlyOn() {
  if (!currentPos || !myPointToPointMove) return;
  // The goal stays the same until the value go returns drops below the point's own minDistanceOK.
  if (myPointToPointMove->go(vGoal) >= currentPos->minDistanceOK) return;
  const std::vector<Ref<ParcoursInit>>& next = currentPos->nextId;
  if (next.empty()) {
    EndRoute();
    return;
  }
  // The drawn index must stay below the number of successors; a single one is taken without a
  // draw.
  currentPos = next.size() == 1 ? next.front() : next[std::size_t(Utils::nbRandom(int(next.size())))];
  vGoal = currentPos->Object().Position();
}

void FollowMeCopter::EndRoute() {
  isFinnished = true;
  if (aiMove) aiMove->AllStop();
  // A kinematic body is no longer moved by forces or gravity, so the helicopter stays where it
  // stopped.
  if (const Ref<Body> body = aiHeli->Get<Body>()) body->kinematic = true;
  if (const Ref<AudioSource> sound = Get<AudioSource>()) {
    sound->clip = heliStop;
    sound->volume = kVolume;
    sound->loop = false;
    sound->pitch = 1;
    sound->Play();
  }
  Objective(Msg10, Write::kInkGreen, false);
  // Stars and score are written here because Endmission, two seconds later, does nothing but call
  // WinMission.
  Config::winNbStar = StarsFor(maxDistance, Passes::kAtMost, Row().star2, Row().star3);
  Config::winScore = FormatFixed(maxDistance, 1);
  After(kEndDelay, &FollowMeCopter::Endmission);
  ForcePose();
}

void FollowMeCopter::Endmission() { manageMission->WinMission(); }

void FollowMeCopter::missionFailed() {
  isFinnished = true;
  Fail("You have been outrun...");
}

void FollowMeCopter::SlowRotors() {
  const float dt = Clock::Delta();
  // Each rotor has its own velocity variable, since SmoothDamp keeps its state there between
  // frames; sharing one would mix the two.
  if (rotatePale1)
    rotatePale1->rotationSpeed = SmoothDamp(rotatePale1->rotationSpeed, kIdleRotor, velocity2, kRotorSmoothing, dt);
  if (rotatePale2)
    rotatePale2->rotationSpeed = SmoothDamp(rotatePale2->rotationSpeed, kIdleRotor, velocity3, kRotorSmoothing, dt);
}

}  // namespace cs
