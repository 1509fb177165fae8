/*
 * Runs a traffic car in one of two forms: a cheap imposter whose kinematic body is moved by hand
 * over the ground, or a full car on wheel colliders. TrafficAI's range callbacks swap them through
 * MakeItReal, which carries the speed across. OnAIUpdate stores the AI's inputs and drives the
 * wheels of the full form; UpdateCar moves the imposter or measures the body, then sets the engine
 * note. A hard enough hit from the player crashes the car, which stays braked until it is enabled
 * again.
 */
#include "game/missions/actors/ts_simple_car.h"

#include "engine/audio/audio.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "game/core/config.h"
#include "game/core/helpers/cos_sin_fast.h"
#include "game/missions/kinds/demolition_car.h"
#include "packages/traffic/traffic_ai.h"

namespace cs {
namespace {

constexpr float kTuningRate = 50;
constexpr float kFastLaneLimit = 500, kFastLaneGain = 1.53f;
constexpr float kFullLock = 45;  // degrees

constexpr float kDragRate = 5, kSlackDrag = 0.1f, kSpeedPerDrag = 125;

constexpr float kSlowestInBends = 0.2f;  // of the speed limit
constexpr float kRayHeight = 1, kRayLength = 5;
constexpr float kSettleRate = 10, kLevelRate = 4;  // per second

constexpr float kIdlePitch = 0.75f, kHighestPitch = 2;

}  // namespace

void TSSimpleCar::OnCreate() {
  body = Get<Body>();
  audioSource = Get<AudioSource>();
  m_ai = Get<TrafficAI>();
  m_navigation = Get<TrafficNavigation>();
  // Scaled in place, so this must run once; in OnEnable the rates would grow fifty times with each
  // enabling.
  accXZ_imposter *= kTuningRate;
  turnSpeed_imposter *= kTuningRate;
}

void TSSimpleCar::OnEnable() {
  MakeItReal(false);
  if (CoM) body->SetCenterOfMass(CoM->LocalPosition() * Object().LocalScale());
  crashed = m_ai->crashed = false;
  CurrentGear = 0;
  if (crashedSmokes) crashedSmokes->Object().SetActive(false);
  UpdateMaxSpeed();
  // Replaces the speed that MakeItReal just read from the body, and needs currentMaxSpeed worked
  // out first: the car starts at half its limit.
  vitesseXZ_imposter = currentMaxSpeed / 2;
  currentSpeed_imposter = Object().Forward() * vitesseXZ_imposter;
  // Staggered, so that the cars do not all cast in one step.
  countRefreshTime = RefreshTime * (1 + float(m_ai->id) / 10);
}

void TSSimpleCar::OnFirstFrame() {
  m_ai->onStep.Add(*this, &TSSimpleCar::OnAIUpdate);
  m_ai->onSpeedQuery.Add(*this, &TSSimpleCar::UpdateCarSpeed);
  m_ai->onTurnLeft.Add(*this, &TSSimpleCar::OnTurnLeft);
  m_ai->onTurnRight.Add(*this, &TSSimpleCar::OnTurnRight);
  m_ai->onCloserRange = [this] { OnCloserRange(); };
  m_ai->onFarRange = [this] { OnFarRange(); };
}

void TSSimpleCar::OnCloserRange() {
  // A car that is already full must not switch again, or its velocity would be overwritten with
  // the imposter's old one.
  if (superSimplePhysics) MakeItReal(true);
}

void TSSimpleCar::OnFarRange() {
  if (!superSimplePhysics) MakeItReal(false);
}

void TSSimpleCar::MakeItReal(bool yes) {
  RealCar->SetActive(yes);
  ImposterCar->SetActive(!yes);
  if (yes) {
    body->SetVelocity(currentSpeed_imposter);
  } else {
    vitesseXZ_imposter = Length(body->Velocity());
  }
  superSimplePhysics = body->kinematic = !yes;
}

void TSSimpleCar::UpdateMaxSpeed() {
  // At a limit of exactly 500 a MaxSpeed of 20 stays 20; above that it becomes 30.6.
  currentMaxSpeed = MaxSpeed * (m_navigation->SpeedLimit() > kFastLaneLimit ? kFastLaneGain : 1);
}

void TSSimpleCar::OnAIUpdate(float steer, float brake, float throttle, bool isUpSideDown, float /*deltaTime*/) {
  UpdateMaxSpeed();
  upSideDown = isUpSideDown;
  steering = steer;
  isBreaking = brake > 0;
  // The imposter needs only the values stored above; its wheels are left alone.
  if (superSimplePhysics) return;

  const float braking = crashed ? brakeTorque : brakeTorque * brake;
  for (const Ref<WheelCollider>& wheel : FrontWheels) {
    wheel->steerAngle = crashed ? 0 : Clamp(steer, -1, 1) * kFullLock;
    wheel->brakeTorque = braking;
  }
  for (const Ref<WheelCollider>& wheel : BackWheels) {
    // Negative throttle gives no reverse torque, and the drive cuts out once the car reaches its
    // limit.
    wheel->motorTorque = !crashed && mySpeed < currentMaxSpeed ? std::max(0.f, EngineTorque * throttle) : 0;
    wheel->brakeTorque = braking;
  }
}

void TSSimpleCar::UpdateCar(float dt) {
  if (crashed || !superSimplePhysics || upSideDown) {
    mySpeed = Length(body->Velocity());
    LimitAcceleration(dt);
  } else {
    UpdateImposterSpeed(dt);
    FindGround();
    MoveImposter(dt);
    mySpeed = vitesseXZ_imposter;
  }
  lastSpeed = mySpeed;
  if (audioSource && audioSource->IsEnabled()) {
    audioSource->pitch = std::min(std::abs(mySpeed / MaxSpeed) + kIdlePitch, kHighestPitch);
  }
}

void TSSimpleCar::LimitAcceleration(float dt) {
  // Compares with the speed of the previous update, so dt must be above zero.
  const float myAccel = (mySpeed - lastSpeed) / dt;
  if (myAccel > maxAcceleration) {
    body->drag += kDragRate * dt;
  } else if (body->drag > kSlackDrag) {
    body->drag -= kDragRate * dt;
  }
  // Drag never falls below a share that grows with speed: at 25 it is at least 0.2, however gently
  // the car accelerates.
  body->drag = std::max(body->drag, mySpeed / kSpeedPerDrag);
}

void TSSimpleCar::UpdateImposterSpeed(float dt) {
  // Steering of 0.25 halves the goal speed; from 0.4 on it stays at a fifth.
  const float goalVitesseXZ_imposter =
      isBreaking ? 0 : currentMaxSpeed * Clamp(1 - std::abs(2 * steering), kSlowestInBends, 1);
  // Slowing down goes at twice the rate of speeding up.
  const float rate = goalVitesseXZ_imposter > vitesseXZ_imposter ? accXZ_imposter : 2 * accXZ_imposter;
  vitesseXZ_imposter = Clamp(MoveTowards(vitesseXZ_imposter, goalVitesseXZ_imposter, rate * dt), 0, currentMaxSpeed);
}

void TSSimpleCar::FindGround() {
  countRefreshTime += Clock::Delta();
  if (countRefreshTime < RefreshTime) return;
  // Subtracting keeps the remainder, so the casts hold their average interval and the cars stay
  // staggered.
  countRefreshTime -= RefreshTime;
  const auto hit = Physics::Raycast({Object().Position() + kUp * kRayHeight, -Object().Up()}, kRayLength, layerMask);
  // A miss counts as level ground 5 m away, which gives a vertical speed of (1 - 5) * 10 = -40, so
  // the car drops.
  groundHit = hit.value_or(RayHit{.normal = kUp, .distance = kRayLength});
  groundDistance = groundHit.distance;
}

void TSSimpleCar::MoveImposter(float dt) {
  const Quat turned = Object().Rotation() * AngleAxis(turnSpeed_imposter * dt * steering, kUp);
  const float heading = Repeat(HeadingOf(turned * kForward), 360) * kDegToRad;
  // The ray starts 1 m above the car, so a distance of 1 means it sits on the ground; 0.9 lifts it
  // at 1 m/s and 1.2 lowers it at 2 m/s.
  currentSpeed_imposter = {vitesseXZ_imposter * CosSinFast::Sine(heading), (kRayHeight - groundDistance) * kSettleRate,
                           vitesseXZ_imposter * CosSinFast::Cose(heading)};
  body->MovePosition(Object().Position() + currentSpeed_imposter * dt);
  // Only a part of the tilt towards the ground's normal is taken each update, which smooths
  // changes of slope between casts.
  body->MoveRotation(Slerp(turned, RotationBetween(turned * kUp, groundHit.normal) * turned, dt * kLevelRate));
}

void TSSimpleCar::OnCollisionEnter(const Collision& collision) {
  if (!carCanCrash || !collision.OtherObject().HasTag("Player")) return;
  if (Length(collision.relativeVelocity) <= minSpdForCrash) return;
  GoingCrash();
  // The body takes over the imposter's velocity, so the wreck slides on from the speed it had.
  if (superSimplePhysics) MakeItReal(true);
}

void TSSimpleCar::GoingCrash() {
  // Further hits stop here, so one crash reports a single destroyed car to the mission.
  if (crashed) return;
  if (audioSource) audioSource->Stop();
  crashed = m_ai->crashed = true;
  if (crashedSmokes) {
    crashedSmokes->Object().SetActive(true);
    crashedSmokes->Get<AudioSource>()->Play();
  }
  if (Config::mDemolitionCar) Config::mDemolitionCar->CarDestroyed();
}

}  // namespace cs
