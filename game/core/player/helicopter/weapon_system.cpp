/*
 * Fires the helicopter's rockets and flies them. The pod follows its hanging point each frame; a
 * launch hides one shown rocket, spawns a real one in its place and hands it the nearest live
 * target and the helicopter's forward speed. From then on the rocket steers and accelerates by
 * itself in the physics step until a hit, a target trigger or the end of its life explodes it.
 */
#include "game/core/player/helicopter/weapon_system.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/hud/manage_gui.h"

namespace cs {
namespace {

constexpr float kPodBelow = 0.23f, kPodBehind = 0.8f;
constexpr float kSightAhead = 25;
constexpr float kFarthestTarget = 100000;
constexpr float kAimTolerance = 1;  // degrees
constexpr float kCarMissionSpeed = 2, kCarMissionTurn = 3;

}  // namespace

void Rocket::OnFirstFrame() { thisRigidbody = Get<Body>(); }

// Raises the start speed and the limit together, so the rocket gains the same speed whatever the
// helicopter does: with the default limit of 30, a launch at 20 m/s climbs from 20 to about 50.
void Rocket::SetInit(float initSpeed) {
  vitesseZ = initSpeed;
  MAX_VITESSE += initSpeed;
}

void Rocket::OnPhysicsStep() {
  if (m_exploded) return;
  const float dt = Clock::Delta();
  // A target that is gone or dead leaves the rocket flying straight on.
  if (isTeteChercheuse && (!currentTarget || (currentTargetLife && currentTargetLife->isDead))) {
    isTeteChercheuse = false;
  }
  if (isTeteChercheuse) Home(dt);
  if (vitesseZ < MAX_VITESSE) vitesseZ += forceZ * dt;
  if (thisRigidbody) thisRigidbody->SetVelocity(Object().Forward() * vitesseZ);
  Life -= dt;
  if (Life <= 0) Explode();
}

// Speed times dt is the distance covered, so the turn is fixed per metre: 0.08 at 50 m/s makes 4
// degrees a second. Yaw rests within one degree of the target, while pitch has no dead zone and
// corrects one way or the other every step.
void Rocket::Home(float dt) {
  SceneObject& self = Object();
  const Vec3 angles = self.EulerAngles();
  myParam2Point.calculParam(self.Position(), currentTarget->Position(), angles.y);
  const float turn = VitesseChercheuseY * dt * vitesseZ;
  if (myParam2Point.angleXZ > kAimTolerance) {
    self.Rotate(kUp * turn, Space::World);
  } else if (myParam2Point.angleXZ < -kAimTolerance) {
    self.Rotate(-kUp * turn, Space::World);
  }
  const float pitch = VitesseChercheuseX * dt * vitesseZ;
  self.Rotate(kRight * (Utils::Angle180(angles.x) > myParam2Point.angleXY ? -pitch : pitch));
}

void Rocket::OnCollisionEnter(const Collision& /*collision*/) { Explode(); }

void Rocket::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() == Layer::RocketTarget) Explode();
}

void Rocket::Explode() {
  // Contacts, triggers and the end of life can all lead here; the exchange lets just the first
  // through, so a rocket leaves a single explosion.
  if (std::exchange(m_exploded, true)) return;
  if (rocketExplosion) Instantiate(rocketExplosion, Object().Position());
  Object().Destroy();
}

void WeaponSystem::OnCreate() {
  myGui = FindOn<ManageGUI>("GuiControl");
  myHeli = FindOn<HelicopterController>("Player");
  Target = FindObject("PlayerLadder");
  if (const Ref<SceneObject> targets = FindObject("AllTarget")) AllTarget = targets->GetAllInChildren<RocketTarget>();
}

void WeaponSystem::OnFirstFrame() {
  if (myGui) myGui->RefreshSecondBTTexture(true);
}

void WeaponSystem::OnFrame() {
  if (timeBeforeLaunch > 0) {
    timeBeforeLaunch -= Clock::Delta();
    // Reached only while the cool-down is still running, so the button is refreshed once, on the
    // frame that crosses zero.
    if (timeBeforeLaunch <= 0 && myGui) myGui->RefreshSecondBTTexture(true);
  }
  if (Target) {
    Object().SetPosition(Target->Position() - kUp * kPodBelow - Target->Forward() * kPodBehind);
    Object().SetRotation(Target->Rotation());
  }
  // Placed after the pod has moved, so the marker uses this frame's position and heading.
  if (ViseurPos) ViseurPos->SetPosition(Object().Position() + Object().Forward() * kSightAhead);
}

Ref<SceneObject> WeaponSystem::Model(int index) const {
  switch (index) {
    case 0:
      return m1;
    case 1:
      return m2;
    case 2:
      return m3;
    default:
      return m4;
  }
}

Ref<RocketTarget> WeaponSystem::NearestLiveTarget() const {
  Ref<RocketTarget> nearest;
  float best = kFarthestTarget;
  for (const Ref<RocketTarget>& target : AllTarget) {
    if (!target || target->isDead) continue;
    const float distance = Utils::DistanceFast(Object().Position(), target->Object().Position());
    // On a tie the earlier target in the list stays chosen, and one whose distance comes out at
    // 100000 or more is never picked.
    if (distance >= best) continue;
    best = distance;
    nearest = target;
  }
  return nearest;
}

void WeaponSystem::Launch() {
  if (timeBeforeLaunch > 0) return;
  if (myGui) myGui->RefreshSecondBTTexture(false);
  timeBeforeLaunch = kCoolDown;
  Vec3 launchPoint = Object().Position();
  if (const Ref<SceneObject> model = Model(currentM)) {
    model->SetActive(false);
    launchPoint = model->Position();
  }
  // The index runs 0 to 3, so the fourth shot wraps it and schedules the reload. That delay of 1.5
  // seconds is shorter than the 2-second cool-down, so the models are shown again before the next
  // launch hides the first.
  if (++currentM > 3) {
    currentM = 0;
    After(kReloadDelay, &WeaponSystem::Reload);
  }
  if (!RocketT) return;
  const Ref<RocketTarget> target = NearestLiveTarget();
  SceneObject& shot = Instantiate(RocketT, launchPoint, Object().Rotation());
  Rocket& rocket = *shot.Get<Rocket>();
  // The factors must come before SetInit, which adds the helicopter's speed to the limit: 30
  // doubled plus 20 gives 80, while the other order would double the helicopter's share too and
  // give 100.
  if (isCarMission) {
    rocket.MAX_VITESSE *= kCarMissionSpeed;
    rocket.VitesseChercheuseX *= kCarMissionTurn;
    rocket.VitesseChercheuseY *= kCarMissionTurn;
  }
  rocket.SetInit(myHeli ? myHeli->SpeedForward : 0);
  if (target) {
    currentTarget = target->Object();
    rocket.currentTarget = currentTarget;
    rocket.currentTargetLife = target;
  } else {
    rocket.isTeteChercheuse = false;
  }
}

void WeaponSystem::Reload() {
  for (int index = 0; index < 4; ++index) {
    if (const Ref<SceneObject> model = Model(index)) model->SetActive(true);
  }
}

}  // namespace cs
