/*
 * Lets a magnet on a chain pick up loads by touch and drop them together. Aimant holds the chain's
 * top link at Target until the mission ends, and joins touched CanMagnet loads to its own body;
 * the two work through the load's isConnect flag, joint and relock delay. The load handles its own
 * extra fall, flip count, sound and colour. A fleeing car that is caught loses its driving and
 * counts as stopped.
 */
#include "game/missions/actors/aimant.h"

#include "engine/audio/audio.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/kinds/magnet_kinds.h"

namespace cs {
namespace {

// Euler angles are taken as 0 to 360, so a lean of -30 degrees reads 330 and is not flipped, while
// 120 is.
constexpr float kFlipFrom = 80, kFlipTo = 280;  // degrees of roll or pitch that count as flipped

bool ChainHangs() { return Config::Step != Config::stepFin && Config::Step != Config::stepFinFailed; }

bool IsFlipped(float angle) { return angle > kFlipFrom && angle < kFlipTo; }

/// A fleeing car on the magnet stops fleeing, and its mission counts it as stopped.
void CatchEscapingCar(CanMagnet& c) {
  const Ref<AIMain> ai = c.myAi;
  if (!ai) return;
  c.RemoveCarAIScript();
  ai->CarDestroy();
}

}  // namespace

void HangChainTop(const Ref<SceneObject>& firstJoin, const SceneObject& anchor, float above) {
  const Vec3 position = anchor.Position() + kUp * above;
  // A kinematic body goes through MovePosition so that the physics sees it travel and the joints
  // can follow; otherwise the pose is set directly.
  if (const Ref<Body> body = firstJoin->Get<Body>(); body && body->kinematic) {
    body->MovePosition(position);
    body->MoveRotation(anchor.Rotation());
  } else {
    firstJoin->SetPose({position, anchor.Rotation()});
  }
}

void DropChainTop(const Ref<SceneObject>& firstJoin) {
  if (const Ref<Body> body = firstJoin->Get<Body>(); body && body->kinematic) body->kinematic = false;
}

void CanMagnet::OnCreate() {
  thisT = Object();
  myAi = Get<AIMain>();
}

void CanMagnet::OnPhysicsStep() {
  if (isConnect) return;
  // Acceleration mode ignores mass, so a light load and a heavy one get the same extra pull.
  if (const Ref<Body> body = Get<Body>()) body->AddForce(-kUp * kExtraFall, ForceMode::Acceleration);
}

void CanMagnet::OnFrame() {
  // Runs before the early return so that loads which cannot flip also count down. The floor of
  // exactly 0 matters, because AttachObject tests for it.
  countBeforeConnect = std::max(0.f, countBeforeConnect - Clock::Delta());
  if (!canFlip || isFlip || isConnect) return;
  const Vec3 euler = Object().EulerAngles();
  if (IsFlipped(euler.x) || IsFlipped(euler.z)) {
    isFlip = true;
    Config::currentScore3 += 1;
  }
}

void CanMagnet::OnCollisionEnter(const Collision& collision) {
  const int layer = collision.other->Object().Layer();
  // Silent until the magnet has held it once, so loads settling at the start make no noise.
  if (!isConnectedOnce || (layer != Layer::Load && layer != Layer::World && layer != Layer::Player)) return;
  if (const Ref<AudioSource> audio = Get<AudioSource>(); audio && !audio->IsPlaying()) audio->Play();
}

void CanMagnet::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() == Layer::MagnetRange && !isConnect && !isInTrash) Paint(colorActive);
}

void CanMagnet::OnTriggerExit(Collider& other) {
  if (other.Object().Layer() == Layer::MagnetRange) Paint(kWhite);
}

void CanMagnet::Paint(Color color) {
  if (const Ref<MeshRenderer> renderer = Object().GetInChildren<MeshRenderer>())
    renderer->OwnMaterial().SetColor(color);
}

void CanMagnet::RemoveCarAIScript() {
  for (Component* component : Object().Components()) {
    // The engine's own components are the car's body and looks, not its behaviour.
    if (component != this && component->Order() != kFacilityOrder) component->Remove();
  }
  for (const char* child : {"CollidersWheels", "Audio"}) {
    if (const Ref<SceneObject> object = Object().FindChild(child)) object->SetActive(false);
  }
}

void Aimant::OnCreate() {
  myGui = FindOn<ManageGUI>("GuiControl");
  AttachedObj.clear();
  if (!Target) Target = FindObject("PlayerLadder");
}

void Aimant::OnFirstFrame() {
  if (myGui) myGui->RefreshSecondBTTexture(false);
  if (Config::CurrentMissionType() == Config::typeWreck) myWreckMission = FindOn<WreckMain>("Mission");
}

void Aimant::OnPhysicsStep() {
  if (!firstJoin || !Target) return;
  if (ChainHangs()) {
    HangChainTop(firstJoin, *Target, kAboveAnchor);
  } else {
    DropChainTop(firstJoin);
  }
}

void Aimant::OnCollisionEnter(const Collision& collision) {
  SceneObject& other = collision.OtherObject();
  if (other.Layer() == Layer::Load && other.HasTag("Aimant")) AttachObject(other.Get<CanMagnet>());
}

void Aimant::AttachObject(const Ref<CanMagnet>& c) {
  // A load just dropped may still touch the magnet; the delay keeps it from sticking again at
  // once.
  if (!c || c->isConnect || c->isInTrash || c->countBeforeConnect != 0) return;
  isMagnet = true;
  PlaySound();
  c->isConnect = c->isConnectedOnce = true;
  if (const Ref<Body> body = c->Get<Body>()) body->mass = c->massFly;
  CatchEscapingCar(*c);
  if (myGui) myGui->RefreshSecondBTTexture(true);
  // Added after a caught car's behaviours were stripped, so the stripping cannot take the joint
  // away.
  c->hold = c->Object().Add<FixedJoint>();
  c->hold->connectedBody = Get<Body>();
  if (Config::CurrentMissionType() == Config::typeWreck && myWreckMission) myWreckMission->AttachCar();
  AttachedObj.push_back(c);
}

// Drops all loads at once: each gets its ground mass back and one second in which it cannot be
// caught. The list is cleared last because the loop still reads it.
void Aimant::DettachObj() {
  if (isMagnet) PlaySound();
  for (const Ref<CanMagnet>& c : AttachedObj) {
    if (!c) continue;
    c->isConnect = false;
    c->countBeforeConnect = CanMagnet::kRelockSeconds;
    if (const Ref<Body> body = c->Get<Body>()) body->mass = c->massGround;
    if (c->hold) c->hold->Remove();
  }
  isMagnet = false;
  if (myGui) myGui->RefreshSecondBTTexture(false);
  AttachedObj.clear();
}

void Aimant::PlaySound() {
  if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->Play();
}

}  // namespace cs
