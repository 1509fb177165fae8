/*
 * Counts the boars hit on a timed drive and moves the boars themselves. The mission runs the clock
 * and fails at zero, while each boar checks its distance to the player on physics steps, shows or
 * hides its model, wakes once, runs and goes idle. A hit goes from the boar to the mission's
 * TouchObject, which raises Config::currentScore, and MissionOK later turns that count into stars.
 */
#include "game/missions/kinds/sanglier_main.h"

#include "engine/animation/animator.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kDeathSpeed = 2;

void CollectRenderers(SceneObject& object, std::vector<Ref<MeshRenderer>>& into) {
  for (SceneObject* child : object.Children()) {
    // Only descendants are searched, at every depth; a renderer on the starting object itself is
    // not collected.
    if (const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>()) into.push_back(renderer);
    CollectRenderers(*child, into);
  }
}

}  // namespace

void SanglierMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void SanglierMain::OnFirstFrame() {
  Config::currentScore = 0;
  StartTimeLimit();
  Objective(Msg1, Write::kInkWhite, true);
}

void SanglierMain::OnFrame() {
  if (!InGame() || isFinnished) return;
  mytime -= Clock::Delta();
  if (mytime < 0) {
    mytime = 0;
    // The failing frame still reaches the line below, so the score text shows the zeroed time.
    missionFAILED();
  }
  Config::winScore = FormatFixed(mytime, 1);
}

void SanglierMain::TouchObject() {
  if (!InGame()) return;
  Config::currentScore += 1;
  PlayOwnSound();
}

void SanglierMain::missionFAILED() {
  isFinnished = true;
  Fail("Time is up...");
}

void SanglierMain::MissionOK() {
  isFinnished = true;
  const float hits = Config::currentScore;
  // Fewer hits are better, hence kAtMost: the star limits are upper bounds on the count.
  Config::winNbStar = StarsFor(hits, Passes::kAtMost, Row().star2, Row().star3);
  Config::winScore = ToText(hits);
}

void SanglierOne::OnCreate() {
  myMission = FindOn<SanglierMain>("Mission");
  player = FindObject("Player");
  myAnim = Get<Animator>();
  if (myAnim) myAnim->Play("idle1", float(ID));
  isActivate = isOnceActivate = false;
  thisRigidbody = Get<Body>();
  thisTransform = Object();
  distTotal = 0;
  CollectRenderers(Object(), myRenderer);
  for (const Ref<MeshRenderer>& renderer : myRenderer) renderer->SetEnabled(false);
  meshActive = false;
}

void SanglierOne::OnPhysicsStep() {
  if (!player) return;
  const float distance = Utils::DistanceFast(thisTransform->Position(), player->Position());
  ShowWhenNear(distance);
  if (!OlderMission::InGame() || isDead) return;
  // isOnceActivate stays set after the first waking, so a boar that has finished its run does not
  // start again when the player comes back.
  if (distance < ActiveDist && !isOnceActivate) Wake();
  if (!isActivate) return;
  if (typeMoveSlow || typeMoveFast) Move();
  Turn();
}

void SanglierOne::ShowWhenNear(float distance) {
  const bool near = distance < distActiveMesh;
  // Renderers are touched only when the state changes. A distance exactly on the limit keeps the
  // present state.
  if (near == meshActive || distance == distActiveMesh) return;
  meshActive = near;
  for (const Ref<MeshRenderer>& renderer : myRenderer) renderer->SetEnabled(near);
}

void SanglierOne::Wake() {
  isActivate = isOnceActivate = true;
  if (!myAnim) return;
  if (typeMoveSlow) {
    myAnim->CrossFade("walk");
  } else if (typeMoveFast) {
    myAnim->CrossFade("run");
  }
}

void SanglierOne::Move() {
  // With the defaults the speed reaches its cap of 1 on the first step. After 20 steps distTotal
  // is 20, which is not yet above distMove, so the boar stops on step 21.
  vitesseXZ = Clamp(vitesseXZ + accMove, -maxSpeed, maxSpeed);
  thisRigidbody->MovePosition(thisTransform->Position() + thisTransform->Forward() * vitesseXZ);
  distTotal += vitesseXZ;
  if (distTotal <= distMove) return;
  isActivate = false;
  if (myAnim) myAnim->CrossFade("idle1");
}

void SanglierOne::Turn() {
  float turn = 0;
  if (typeTurnCircle) {
    turn = accRot;
  } else if (typeTurnZigZag) {
    // The sine swings the turn between -aRot and +aRot degrees a step, and accRot sets how fast it
    // swings.
    turn = aRot * std::sin(Clock::Now() * accRot);
  }
  if (turn != 0) thisRigidbody->MoveRotation(thisTransform->Rotation() * AngleAxis(turn, kUp));
}

void SanglierOne::Death() {
  isDead = true;
  isActivate = false;
  if (!myAnim) return;
  myAnim->SetStateSpeed("death", kDeathSpeed);
  myAnim->CrossFade("death");
}

void SanglierOne::OnCollisionEnter(const Collision& collision) { Hit(collision.OtherObject()); }

void SanglierOne::OnTriggerEnter(Collider& other) { Hit(other.Object()); }

// A solid boar is met by a collision, a boar that the car runs through by a trigger.
void SanglierOne::Hit(const SceneObject& other) {
  // A car can touch one boar with several colliders, or by both collision and trigger; isDead, set
  // by Death below, makes it count once.
  if (isDead || other.Layer() != Layer::Player || !OlderMission::InGame()) return;
  if (myMission) myMission->TouchObject();
  Death();
}

}  // namespace cs
