/*
 * Small behaviours for things placed in the map, each reacting on its own to the Player layer or
 * to the player's car. The push back into the map is split over two callbacks: trigger contacts
 * only raise a flag, and the physics step spends it.
 */
#include "game/core/world/props.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/player/my_player_manager.h"

namespace cs {
namespace {

constexpr float kExtraGravity = 8;
constexpr float kKnockedPropSeconds = 5;

}  // namespace

void RepousseLimite::OnFirstFrame() { myPlayer = FindOn<Body>("Player"); }

void RepousseLimite::OnTriggerStay(Collider& other) { activeRepousse |= other.Object().Layer() == Layer::Player; }

void RepousseLimite::OnPhysicsStep() {
  // Reading the flag also clears it, so the push ends with the contacts, and several player
  // colliders in one step add a single push. The direction is not normalised: X = 1, Z = 1 pushes
  // about 1.41 times as hard as X = 1 alone.
  if (std::exchange(activeRepousse, false)) myPlayer->AddForce(force * Vec3(X, 0, Z), ForceMode::Acceleration);
}

void AddGravity::OnPhysicsStep() {
  const Ref<Body> body = Get<Body>();
  if (!body->kinematic) body->AddForce(-kExtraGravity * kUp, ForceMode::Acceleration);
}

void AddRigidbody::OnTriggerEnter(Collider& other) {
  // Later player colliders find the body already there; without that test each would add another.
  if (other.Object().Layer() != Layer::Player || Get<Body>()) return;
  Body& body = Object().Add<Body>();
  body.mass = Masse;
  body.drag = 1;
  body.angularDrag = 2;
  body.constraints = Body::kFreezeYaw;
  Object().Destroy(kKnockedPropSeconds);
}

void BeginKine::OnCollisionEnter(const Collision& collision) {
  if (collision.OtherObject().Layer() == Layer::Player) Get<Body>()->kinematic = false;
}

void FollowPlayer::OnEnable() { Get<AudioSource>()->Play(); }

void FollowPlayer::OnFrame() {
  if (!Config::MyPlayer) return;
  const SceneObject& car = Config::MyPlayer->Object();
  Object().SetPosition(car.Position() + car.Forward());
}

}  // namespace cs
