/*
 * Reacts to cars touching things on the track: pickups, loose obstacles, wrecks and tunnels. The
 * trigger handlers first trace the collider to a car and ignore whatever has none, and the tunnel
 * goes further and answers to the player's car alone. Wrecks work from contact points instead.
 */
#include "game/race/props/track_props.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/race/car/car.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/hud/notification_manager.h"
#include "game/race/props/sound_manager.h"

namespace cs {
namespace {

// The collider that touches may sit on a part below the car, so the search goes up through the
// parents.
Ref<Car> CarOf(const Collider& other) { return other.Object().GetInParents<Car>(); }

void SmallToast(const std::string& text) {
  if (const Ref<NotificationManager_1> toasts = NotificationManager_1::Instance()) toasts->SmallNotifNormal(text);
}

}  // namespace

void NosPickup::OnTriggerEnter(Collider& other) {
  const Ref<Car> car = CarOf(other);
  if (!car) return;
  if (const Ref<VehicleMovement> movement = car->Get<VehicleMovement>()) movement->IncreamentNos();
  SmallToast("Nitro+");
  Log::Info("NOS Picked");
  if (pickUpSound) pickUpSound->Play();
}

void Obstacles::OnTriggerEnter(Collider& other) {
  const Ref<Car> car = CarOf(other);
  if (!car) return;
  if (car->CarType == Car::type::player) SmallToast("Obsticles Destroyed");
  const Ref<Body> carBody = car->Get<Body>();
  for (const Ref<Body>& piece : rigids) {
    if (!piece) continue;
    // Released before the push, because a kinematic body does not respond to impulses.
    piece->kinematic = false;
    // The car's velocity serves directly as the impulse, so a faster car throws the pieces harder.
    if (carBody) piece->AddForce(carBody->Velocity(), ForceMode::Impulse);
  }
  if (obsticlesHitAudio) obsticlesHitAudio->Play();
  Object().Destroy(kLingerSeconds);
}

void DestroyedCar::OnCollisionStay(const Collision& collision) {
  if (!wallGrind || collision.contacts.empty()) return;
  wallGrind->Object().SetPosition(collision.contacts.front().point);
  // The effect follows the contact on each call but is started only when idle, so a long grind
  // does not keep restarting it.
  if (!wallGrind->IsPlaying()) wallGrind->Play();
}

void AudioTunnel::OnFirstFrame() {
  // An effect already assigned is kept only when the scene has no object with this tag.
  if (const Ref<SceneObject> weather = FindWithTag("Weather"))
    weatherEffects = weather->GetInChildren<ParticleSystem>();
}

bool AudioTunnel::IsPlayer(const Collider& other) {
  const Ref<Car> car = CarOf(other);
  return car && car->CarType == Car::type::player;
}

void AudioTunnel::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  Audio::TransitionTo(enterSnapShot, kTransitionSeconds);
  if (weatherEffects) weatherEffects->Stop();
}

void AudioTunnel::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  Audio::TransitionTo(exitSnapShot, kTransitionSeconds);
  if (weatherEffects) weatherEffects->Play();
}

}  // namespace cs
