/*
 * Drives a mission car along waypoints or after a target. Each driving frame measures and caps the
 * speed, then Navigation chooses steering, gas and brake, FixedRaycasts looks for obstacles,
 * FeedQuorv passes smoothed inputs to SimpleCarPhysic, and Resetting backs the car out when it is
 * stuck. Obstacle steering is computed after Navigation, so it takes effect in the next frame.
 * Collisions with the player can crash the car and report damage to the mission.
 */
#include "game/missions/actors/ai_car_controller.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "engine/scene/clock.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/actors/simple_car_physic.h"
#include "game/missions/kinds/arrest_main.h"
#include "game/missions/kinds/shakeoff_main.h"
#include "game/vehicle/ai/ai_brake_zone.h"
#include "game/vehicle/ai/ai_waypoints_container.h"

namespace cs {
namespace {

constexpr float kMsToKmh = 3.6f;
constexpr float kStoppedKmh = 1, kStoppedSeconds = 9;
constexpr float kFinishedDrag = 0.3f;
constexpr float kSteerRange = 55;  // degrees of heading error for full lock
constexpr float kTransparentRange = 70, kTransparentSpeedUp = 1.5f;
constexpr float kGiveUpSpeed = 0.6f;
constexpr float kHardBrake = 200;
constexpr float kRayHeight = 0.8f;

// The sign of each weight is opposite to that of its angle, so an obstacle on one side steers the
// car to the other.
struct ObstacleRay {
  float degrees;
  float weight;
  int AICarController::*length;
};
constexpr ObstacleRay kRays[] = {
    {25, -0.5f, &AICarController::wideRayLength}, {-25, 0.5f, &AICarController::wideRayLength},
    {7, -1, &AICarController::tightRayLength},    {-7, 1, &AICarController::tightRayLength},
    {90, -1, &AICarController::sideRayLength},    {-90, 1, &AICarController::sideRayLength},
};

bool IsPlayer(const Collision& collision) { return collision.OtherObject().HasTag("Player"); }

}  // namespace

void AICarController::OnCreate() {
  carController = Get<SimpleCarPhysic>();
  rigid = Get<Body>();
  if (crashedSmokes) crashedSmokes->Object().SetActive(false);
  if (Config::MyPlayer) myPlayer = Config::MyPlayer->Object();
  if (!targetChase) targetChase = myPlayer;
  steerWhenFinish = float(Utils::nbRandomSens());
  currentMaxSpeed = originalMaxSpeed;
  // The same cap in metres per second, for setting the body's velocity: 180 km/h is 50.
  maximumSpeedDiv36 = originalMaxSpeed / kMsToKmh;
}

// Other mission types leave both mission references null, and contact with the player then reports
// no damage. The first checkpoint is picked here because Navigation steers by it.
void AICarController::OnFirstFrame() {
  switch (Config::CurrentMissionType()) {
    case Config::typeShakeOff:
      myShakeMain = Object().GetInParents<ShakeoffMain>();
      break;
    case Config::typeArrest:
      myArrestMain = Object().GetInParents<ArrestMain>();
      break;
    default:
      break;
  }
  if (_AIType == AIType::FollowWaypoints) PickCheckpointPos();
}

// Shifts the goal sideways by a random amount, so cars don't all aim at the waypoint's centre.
// With OffsetCheckpointPos 4, a draw of 10 gives 1 - 2 = -1, one unit to the left.
void AICarController::PickCheckpointPos() {
  const SceneObject& point = *waypointsContainer->waypoints.at(std::size_t(currentWaypoint));
  const float offset = float(Utils::nbRandom(OffsetCheckpointPos * 10)) / 10 - float(OffsetCheckpointPos) * 0.5f;
  currentCheckpointPos = point.Position() + point.Right() * offset;
}

void AICarController::OnFrame() {
  const bool driving = Config::Step == Config::stepInGame || Config::Step == Config::stepWinMission;
  if (!driving) {
    steerInput = steerWhenFinish * 0.05f;
    gasInput = 0;
    brakeInput = 1;
    FeedQuorv();
    return;
  }
  Speed = Length(rigid->Velocity()) * kMsToKmh;
  if (Speed > currentMaxSpeed) {
    const Vec3 velocity = rigid->Velocity();
    const float length = Length(velocity);
    rigid->SetVelocity(length < 0.00001f ? Vec3{} : velocity / length * maximumSpeedDiv36);
  }
  // Start delay in seconds, where 0 means none. The min makes countBegin land exactly on
  // waitBegin, which the inequality test needs in order to end the wait.
  if (waitBegin != 0 && countBegin != waitBegin) {
    countBegin = std::min(countBegin + Clock::Delta(), waitBegin);
    return;
  }
  if (Speed < kStoppedKmh && !IsFinnished && CrashIfStoped) {
    countArreter += Clock::Delta();
    if (countArreter > kStoppedSeconds) GoingCrash();
  }
  Navigation();
  if (!IsTransparent && AvoidObject) FixedRaycasts();
  FeedQuorv();
  Resetting();
}

void AICarController::Navigation() {
  carController->speed = Speed;
  if (IsCrashed || IsFinnished) {
    rigid->drag = kFinishedDrag;
    steerInput = steerWhenFinish * 0.02f;
    gasInput = 0;
    brakeInput = 1;
    return;
  }
  if (_AIType == AIType::ChasePlayer) {
    ChaseTarget();
  } else {
    myParam2Point.calculParam(Object().Position(), currentCheckpointPos, Object().EulerAngles().y);
    if (WaitIfPlayerTooFar && myPlayer) {
      const bool far = Utils::DistanceFast(Object().Position(), myPlayer->Position()) > 90;
      if (far && currentMaxSpeed == originalMaxSpeed) {
        currentMaxSpeed = originalMaxSpeed / 2;
      } else if (!far && currentMaxSpeed != originalMaxSpeed) {
        currentMaxSpeed = originalMaxSpeed;
      }
    }
  }

  // Heading error becomes steering in proportion: 27.5 degrees gives 0.5, and 55 or more gives
  // full lock.
  const float aim = Clamp(myParam2Point.angleXZ / kSteerRange, -1, 1);
  if (carController->direction == 1) {
    steerInput = ignoreWaypointNow ? rayInput : aim + rayInput;
  } else {
    // In reverse the steering is mirrored, so that the nose still swings towards the goal.
    steerInput = -aim - rayInput;
  }
  steerInput = Clamp(steerInput, -1, 1);

  // The test for a positive limit also protects the divisions. With a limit of 60, a speed of 90
  // gives brake 0.5 and no gas, while 30 gives no brake and gas 0.5.
  if (inBrakeZone && maximumSpeedInBrakeZone > 0) {
    const float limit = maximumSpeedInBrakeZone;
    brakeInput = Clamp((Speed - limit) / limit, 0, 1);
    gasInput = 1 - Clamp(Speed / limit, 0, 1);
  } else {
    gasInput = 1;
    // Outside a zone the gas stays full and sharp turns add some brake: steering 0.8 at 25 km/h or
    // more gives 0.52.
    brakeInput = Speed >= 25 && std::abs(steerInput) > 0.3f ? 0.65f * std::min(std::abs(steerInput), 1.f) : 0;
  }
  if (_AIType == AIType::FollowWaypoints) PassWaypoint();
}

// Aims at a point 3 units ahead of the target, or straight on while BeginForward lasts. The result
// stays in myParam2Point, from which Navigation takes its angle.
void AICarController::ChaseTarget() {
  const SceneObject& car = Object();
  Vec3 target;
  if (BeginForward > 0) {
    BeginForward -= Clock::Delta();
    target = car.Position() + car.Forward() * 10.f;
  } else {
    target = targetChase->Position() + targetChase->Forward() * 3.f;
  }
  myParam2Point.calculParam(car.Position(), target, car.EulerAngles().y);
  const float distance = myParam2Point.distanceXZ;

  if (canTroughObject) {
    // Far from the target the car turns ghost and faster to catch up, and becomes solid again once
    // near. After giving up it can't turn ghost again, but a ghost can still become solid.
    if (distance > kTransparentRange && !IsTransparent && !IsGiveUp) {
      TurnTransparent(true);
    } else if (distance < kTransparentRange && IsTransparent) {
      TurnTransparent(false);
    }
  }
  if (!IsGiveUp) {
    TimeBeforeGiveUp -= Clock::Delta();
    if (TimeBeforeGiveUp < 0) {
      IsGiveUp = true;
      // originalMaxSpeed shrinks too, because TurnTransparent derives the cap from it. From 200, a
      // ghost at 300 drops to 180 and returns to 120 when solid.
      originalMaxSpeed *= kGiveUpSpeed;
      currentMaxSpeed *= kGiveUpSpeed;
      maximumSpeedDiv36 = currentMaxSpeed / kMsToKmh;
    }
  }
  // Brakes hard for a moment when the car is close but badly aligned, or close at high speed while
  // turning with no obstacle input.
  if (Speed > 20 && distance < 20 && std::abs(myParam2Point.angleXZ) > 25) ForceBrake = 0.2f;
  if (Speed > 120 && rayInput == 0 && distance < 30 && std::abs(steerInput) > 0.06f) ForceBrake = 0.5f;
}

void AICarController::TurnTransparent(bool transparent) {
  IsTransparent = transparent;
  currentMaxSpeed = originalMaxSpeed * (transparent ? kTransparentSpeedUp : 1);
  maximumSpeedDiv36 = currentMaxSpeed / kMsToKmh;
  if (transparent) {
    // Drops any reversing and obstacle steering. No rays are cast while the car is ghost, so an
    // old rayInput would otherwise keep turning it.
    carController->direction = 1;
    resetTime = 0;
    rayInput = 0;
    ignoreWaypointNow = false;
    const Vec3 toTarget = Flat(targetChase->Position() - Object().Position());
    // Faces the target at once; a zero vector has no direction to look along, so it is skipped.
    if (LengthSquared(toTarget) > 0) Object().SetRotation(LookRotation(toTarget));
  }
  // Back on its own layer, not the player's: rings and end zones take layer 8 for the player.
  if (transparent) m_solidLayers.clear();
  // Layers are saved and restored by index, so allCollider must keep its order while the car is
  // ghost.
  for (std::size_t i = 0; i < allCollider.size(); ++i) {
    SceneObject& collider = *allCollider[i];
    if (transparent) {
      m_solidLayers.push_back(collider.Layer());
      collider.SetLayer(Layer::Ghost);
    } else if (i < m_solidLayers.size()) {
      collider.SetLayer(m_solidLayers[i]);
    }
  }
}

void AICarController::PassWaypoint() {
  const Vec3 local = Inverse(Object().Rotation()) * (currentCheckpointPos - Object().Position());
  if (Length(local) >= float(nextWaypointPassRadius)) return;
  ++currentWaypoint;
  // After the last waypoint the index wraps and a lap is counted, so with nbLap 1 the car finishes
  // on its first pass of the last waypoint.
  if (currentWaypoint >= int(waypointsContainer->waypoints.size())) {
    currentWaypoint = 0;
    if (++lap >= nbLap) IsFinnished = true;
  }
  if (!IsFinnished) PickCheckpointPos();
}

void AICarController::FixedRaycasts() {
  const SceneObject& car = Object();
  Vec3 origin = car.Position();
  if (!carController->FrontWheels.empty()) origin.y = carController->FrontWheels[0]->Object().Position().y + kRayHeight;
  float sum = 0;
  raycasting = false;
  for (const ObstacleRay& ray : kRays) {
    const float length = float(this->*ray.length);
    const Vec3 direction = AngleAxis(ray.degrees, car.Up()) * car.Forward();
    float nearest = length;
    bool hit = false;
    // All hits are examined because the nearest may be a trigger or part of this car, which would
    // hide a real obstacle behind it.
    for (const RayHit& each : Physics::RaycastAll({origin, direction}, length, obstacleLayers)) {
      if (each.collider->isTrigger || each.collider->Object().IsUnder(car) || &each.collider->Object() == &car)
        continue;
      const float distance = Length(each.point - origin);
      if (distance < nearest) nearest = distance;
      hit = true;
    }
    if (!hit) continue;
    raycasting = true;
    // Nearer obstacles push harder: on the 7 degree ray with length 20, a hit at 5 adds -0.75.
    // Equal hits on both sides cancel.
    sum += ray.weight * (1 - Clamp01(nearest / length));
  }
  rayInput = raycasting ? sum : 0;
  // A strong enough push makes Navigation ignore the waypoint angle while driving forward.
  ignoreWaypointNow = raycasting && std::abs(rayInput) > 0.1f;
}

void AICarController::FeedQuorv() {
  SimpleCarPhysic& body = *carController;
  const float ratio = Speed / currentMaxSpeed;
  // Gas stays full up to 90% of the cap and then fades: at 190 of 200 it is halved, and at the cap
  // it is zero.
  const float factor = ratio < 0 ? 1 : Clamp(10 * (1 - std::min(ratio, 1.f)), 0, 1);
  body.gasInput = float(body.direction) * gasInput * factor;

  float& steer = body.steerInput;
  const bool signsDiffer = (steer >= 0) != (steerInput >= 0);
  // When the requested side changes, the wheels first come back towards the centre at rate
  // SteerATT; turning further out uses SteerACC and stops at the request.
  if (signsDiffer) {
    if (steer < 0) {
      steer = std::min(steer + SteerATT * Clock::Delta(), 0.f);
    } else {
      steer -= SteerATT * Clock::Delta();
      if (steer < steerInput) steer = 0;
    }
  }
  if (std::abs(steer) < std::abs(steerInput)) {
    const float step = SteerACC * Clock::Delta();
    steer = steerInput > steer ? std::min(steer + step, steerInput) : std::max(steer - step, steerInput);
  }

  if (ForceBrake > 0) {
    ForceBrake -= Clock::Delta();
    // The hard brake applies only with the wheels nearly straight; in a turn the brake keeps its
    // earlier value until ForceBrake runs out.
    if (std::abs(steer) < 0.1f) body.brakeInput = kHardBrake;
  } else {
    body.brakeInput = brakeInput;
  }
}

void AICarController::Resetting() {
  SimpleCarPhysic& body = *carController;
  const float forward = Dot(rigid->Velocity(), Object().Forward());
  // Counts time spent slow without real forward motion. At 2 seconds the car reverses; it drives
  // forward again at 4, or as soon as it reaches 20 km/h, after a short brake.
  if (Speed <= 5 && forward < 1) resetTime += Clock::Delta();
  if (resetTime >= 2 && body.direction == 1) body.direction = -1;
  if ((resetTime >= 4 || Speed >= 20) && body.direction == -1) {
    body.direction = 1;
    ForceBrake = 0.2f;
    resetTime = 0;
  }
}

void AICarController::ForceFinnish() {
  if (Gyrophare) Gyrophare->SetActive(false);
  IsFinnished = true;
}

void AICarController::GoingCrash() {
  // Both a long stop and a hit can lead here, so the guard keeps smoke and sound from starting
  // twice.
  if (IsCrashed) return;
  if (const Ref<AudioSource> engine = Get<AudioSource>()) engine->Stop();
  IsCrashed = true;
  if (!crashedSmokes) return;
  crashedSmokes->Object().SetActive(true);
  if (const Ref<AudioSource> bang = crashedSmokes->Get<AudioSource>()) bang->Play();
}

void AICarController::OnTriggerEnter(Collider& other) {
  if (const Ref<Quorv1_AIBrakeZone> zone = other.Get<Quorv1_AIBrakeZone>()) {
    inBrakeZone = true;
    maximumSpeedInBrakeZone = zone->targetSpeed;
  }
}

void AICarController::OnTriggerExit(Collider& other) {
  if (!other.Get<Quorv1_AIBrakeZone>()) return;
  inBrakeZone = false;
  maximumSpeedInBrakeZone = 0;
}

void AICarController::OnCollisionEnter(const Collision& collision) {
  if (!IsPlayer(collision)) return;
  if (carCanCrash && Length(collision.relativeVelocity) > minSpdForCrash) GoingCrash();
  // Drawn once per contact: 5 gives 0.7 seconds. OnCollisionStay keeps renewing ForceBrake with
  // it, so the braking outlasts the contact by that time.
  if (myShakeMain) ForceBrakeDelay = float(Utils::nbRandom(8)) / 10 + 0.2f;
}

void AICarController::OnCollisionStay(const Collision& collision) {
  if (!IsPlayer(collision)) return;
  if (myShakeMain) {
    myShakeMain->GetCarDamage();
    ForceBrake = ForceBrakeDelay;
  } else if (myArrestMain) {
    myArrestMain->SetCarDamage();
  }
}

}  // namespace cs
