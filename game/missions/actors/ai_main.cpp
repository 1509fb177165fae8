/*
 * Follows a car along a chain of checkpoints and reports its escape or its end to the no-escape
 * mission. In a tracked frame AIMain measures the ground distance to vGoal, adds up slow time,
 * then moves on to the next checkpoint when near enough. isFinnish ends the tracking, whichever
 * way the run ended. ControlAI puts its listed cars to sleep, wakes them by distance and removes
 * them by the angle that AIMain measured.
 */
#include "game/missions/actors/ai_main.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/missions/kinds/no_escape_kind.h"

namespace cs {

void AIChecks::OnCreate() {
  allPos = {Object()};
  for (SceneObject* child : Object().Children()) allPos.emplace_back(*child);
}

Vec3 AIChecks::getGoal(int mode, Vec3 last) const {
  const int count = int(allPos.size());
  // Entry 0 is the checkpoint itself, so a count under 2 means no candidates, and the picks below
  // start at 1.
  if (count < 2) return {};
  if (mode == 2) mode = Random::Shared().Int(0, 2);
  if (mode == 0 || !nextId) return allPos[Random::Shared().Int(1, count)]->Position();
  int nearest = 1;
  float nearestDistance = INFINITY;
  for (int index = 1; index < count; ++index) {
    const Vec3 point = allPos[index]->Position();
    const float distance = Length(Vec2(point.x - last.x, point.z - last.z));
    if (distance < nearestDistance) {
      nearest = index;
      nearestDistance = distance;
    }
  }
  return allPos[nearest]->Position();
}

float AIMoveToPoint::go(Vec3 goal) {
  if (!aiGame) aiGame = Object();
  myParam2Point.calculParam(aiGame->Position(), goal, aiGame->EulerAngles().y);
  return myParam2Point.distanceXZ;
}

void AIMain::OnCreate() {
  myAIMove = Get<AIMoveToPoint>();
  body = Get<Body>();
  inOUT = onceKinematic = false;
  myPlayer = FindObject("Player");
}

void AIMain::OnFirstFrame() {
  switch (Config::CurrentMissionType()) {
    case Config::typeNoEscape:
    case Config::typeNoEscapeRocket:
    case Config::typeNoEscapeMagnet:
      myNoEscape = FindOn<NoEscapeKind>("Mission");
      break;
    default:
      break;
  }
  currentCheck = firstCheck;
  vGoal = currentCheck ? currentCheck->getGoal(modeCourse, Object().Position()) : Object().Position();
  isFinnish = isGoal = false;
  countArreter = 0;
}

bool AIMain::IsRunning() const {
  if (isFinnish) return false;
  switch (Config::Step) {
    case Config::stepInGame:
    case Config::stepFin:
    case Config::stepFinFailed:
    case Config::stepWinMission:
      return true;
    default:
      return !WaitPlayerStart;
  }
}

void AIMain::OnFrame() {
  if (!IsRunning()) return;
  if (!onceKinematic && body && body->kinematic) {
    onceKinematic = true;
    body->kinematic = false;
  }
  if (WaitsAtStart()) return;
  if (waitBeginDist > 0) MeasurePlayerAngle();
  const float distance = myAIMove->go(vGoal);
  WatchStuck();
  // WatchStuck may just have ended the run; without this check a stopped car could also report an
  // escape.
  if (!isFinnish) FollowRoute(distance);
}

// The delay counts only in play, and never again once it has passed.
bool AIMain::WaitsAtStart() {
  if (waitBegin == 0 || countBegin == waitBegin || Config::Step != Config::stepInGame) return false;
  countBegin += Clock::Delta();
  if (countBegin <= waitBegin) return true;
  // The exact value marks the delay as over for the test at the top: a wait of 2 that ended at
  // 2.01 is stored as 2.
  countBegin = waitBegin;
  return false;
}

// Called only when waitBeginDist is above 0; for other cars AnglePlayer stays 0, so ControlAI does
// not clear them.
void AIMain::MeasurePlayerAngle() {
  if (!myPlayer) return;
  Vec3 toCar = Object().Position() - myPlayer->Position();
  toCar.y = 0;
  AnglePlayer = Length(toCar) > 0 ? AngleBetween(myPlayer->Forward(), toCar) : 0;
}

void AIMain::WatchStuck() {
  // Speed is signed, so reversing counts as slow, as does having no body. The time is not reset:
  // 1.5 seconds now and 2.6 later pass the limit of 4.
  Speed = body ? Dot(body->Velocity(), Object().Forward()) : 0;
  if (Speed >= kStuckSpeed) return;
  countArreter += Clock::Delta();
  if (countArreter > kStuckTime) CarDestroy();
}

void AIMain::FollowRoute(float distance) {
  if (!currentCheck || distance >= currentCheck->minDistanceOK) return;
  if (currentCheck->nextId) {
    currentCheck = currentCheck->nextId;
    vGoal = currentCheck->getGoal(modeCourse, Object().Position());
    return;
  }
  isFinnish = true;
  if (myNoEscape) myNoEscape->finishOK();
}

void AIMain::OnTriggerEnter(Collider& other) {
  if (isFinnish || (Config::Step != Config::stepInGame && Config::Step != Config::stepInGameButNotReady)) return;
  const int layer = other.Object().Layer();
  if (layer == Layer::Water || (canExplose && layer == Layer::Load)) CarDestroy();
}

// Ends the run as stopped, but leaves the object in the scene. myNoEscape is looked up only for
// the three no-escape mission types; elsewhere nothing is reported.
void AIMain::CarDestroy() {
  isFinnish = inOUT = true;
  if (myNoEscape) myNoEscape->isOUT(true);
  if (balloonExplode) Instantiate(balloonExplode, Object().Position() + kUp * kExplosionHeight, Object().Rotation());
}

void AIMain::passGoal() {
  const auto& row = Config::currentMISSION;
  // nbTour starts at -1 and is tested before it grows: with opt1 at 3, the fourth call sets
  // isGoal.
  if (row && float(nbTour) >= row->opt1 - 1) isGoal = true;
  ++nbTour;
}

void ControlAI::OnCreate() { myPlayer = FindObject("Player"); }

void ControlAI::OnFirstFrame() {
  for (const Ref<AIMain>& car : allAI) {
    if (car) car->Object().SetActive(false);
  }
}

void ControlAI::OnFrame() {
  if (!myPlayer) return;
  for (const Ref<AIMain>& car : allAI) {
    if (!car) continue;
    SceneObject& object = car->Object();
    if (object.IsActiveSelf()) {
      // One frame past 120 degrees is enough, even if the player turns back. m_leaving keeps the
      // delayed Destroy from being requested again on the frames that follow.
      if (car->AnglePlayer > kBehindAngle && std::ranges::find(m_leaving, car) == m_leaving.end()) {
        m_leaving.push_back(car);
        object.Destroy(kClearDelay);
      }
    } else if (Utils::DistanceFast(myPlayer->Position(), object.Position()) < car->waitBeginDist) {
      object.SetActive(true);
    }
  }
}

}  // namespace cs
