/*
 * Sails a boat from checkpoint to checkpoint, one physics step at a time. Rays find the water
 * below and ahead, pitch and height ease towards it, and moveGo adds turn and travel before the
 * pose is written once. The step hands its half-made pose to moveGo through m_position, m_angles
 * and m_pending, so it must fill them first. Passing the last checkpoint sets isFinnish, and later
 * steps return at once.
 */
#include "game/missions/actors/boat_move.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/missions/actors/ai_main.h"

namespace cs {
namespace {

constexpr float kProbeAhead = 70, kProbeAbove = 20, kProbeLength = 50;  // metres
constexpr float kEasing = 4;                                            // a second
constexpr float kFullTurnAngle = 35;                                    // degrees off for a full turn
constexpr float kFinishPitch = 0.9f;

}  // namespace

void BoatMove::OnCreate() {
  myParam2Point = {};
  myParam2Point2 = {};
  currentCheck = firstCheck;
  if (currentCheck) vGoal = currentCheck->Object().Position();
  thisR = Get<Body>();
  // Until a ray hits, the water counts as one hull height below the boat, so the height eased
  // towards is its own.
  heigthwaterT = heigthwaterB = Object().Position() - kUp * kHullHeight;
}

void BoatMove::ProbeWater() {
  const SceneObject& boat = Object();
  const Vec3 ahead = boat.Position() + kUp * kProbeAbove + Flat(boat.Forward()) * kProbeAhead;
  // The ray runs from 20 m above the boat's height to 30 m below it; a miss keeps the last water
  // point.
  if (const auto hit = Physics::Raycast({ahead, -kUp}, kProbeLength, layerMaskGun, Triggers::Hit))
    heigthwaterT = hit->point;
  if (const auto hit =
          Physics::Raycast({boat.Position() + kUp * kProbeAbove, -kUp}, kProbeLength, layerMaskGun, Triggers::Hit)) {
    heigthwaterB = hit->point;
    if (watterEffect) {
      watterEffect->SetPosition(hit->point + kUp * 0.2f + Flat(boat.Forward()) * 2.f);
      watterEffect->SetRotation(RotationBetween(kUp, hit->normal) * Euler(0, boat.EulerAngles().y, 0));
    }
  }
}

void BoatMove::OnPhysicsStep() {
  if (isFinnish) return;
  const float dt = Clock::Delta();
  const float ease = Clamp01(kEasing * dt);
  ProbeWater();
  SceneObject& boat = Object();
  myParam2Point2.calculParam(heigthwaterB, heigthwaterT, boat.EulerAngles().y);
  m_angles = boat.EulerAngles();
  m_angles.x = LerpAngle(m_angles.x, myParam2Point2.angleXY, ease);
  m_position = boat.Position();
  m_position.y = Lerp(m_position.y, heigthwaterB.y + kHullHeight, ease);
  m_pending = true;

  const float distance = moveGo(vGoal);
  // The distance dates from before this step's move. Without a checkpoint the boat keeps steering
  // for vGoal and does not finish by itself.
  if (!currentCheck || distance >= currentCheck->minDistanceOK) return;
  if (currentCheck->nextId) {
    currentCheck = currentCheck->nextId;
    vGoal = currentCheck->Object().Position();
  } else {
    ForceFinnish();
  }
}

float BoatMove::moveGo(Vec3 goal) {
  const float dt = Clock::Delta();
  const float ease = Clamp01(kEasing * dt);
  SceneObject& boat = Object();
  // The exchange lets a prepared pose be used once; a call without one starts from the object's
  // present pose.
  if (!std::exchange(m_pending, false)) {
    m_angles = boat.EulerAngles();
    m_position = boat.Position();
  }
  myParam2Point.calculParam(m_position, goal, m_angles.y);
  // At 17.5 degrees off, the target is half a turn, 2.5 degrees a second with MAXTURN at 5; from
  // 35 degrees on it is the full 5.
  currentSpeedTurn = Lerp(currentSpeedTurn, std::clamp(myParam2Point.angleXZ / kFullTurnAngle, -1.f, 1.f), ease);
  m_angles.y += currentSpeedTurn * dt * MAXTURN;
  currentSpeedMove = Lerp(currentSpeedMove, 1.f, ease);
  const float heading = m_angles.y * kDegToRad;
  m_position += Vec3(std::sin(heading), 0, std::cos(heading)) * currentSpeedMove * dt * MAXSPEED;
  if (thisR) {
    thisR->MoveRotation(Euler(m_angles));
    thisR->MovePosition(m_position);
  } else {
    boat.SetRotation(Euler(m_angles));
    boat.SetPosition(m_position);
  }
  return myParam2Point.distanceXZ;
}

void BoatMove::ForceFinnish() {
  if (std::exchange(isFinnish, true)) return;
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->pitch = kFinishPitch;
}

}  // namespace cs
