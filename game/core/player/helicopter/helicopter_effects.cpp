/*
 * Sounds the helicopter's contacts: sparks start and stop their object's audio source on request,
 * while a scratch object plays its assigned source when something on the player layer hits it.
 */
#include "game/core/player/helicopter/helicopter_effects.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/core/config.h"
#include "game/core/layers.h"

namespace cs {
namespace {

constexpr float kLongestWait = 0.95f;

}  // namespace

void SparksEffect::ActiveSparks() {
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
}

void SparksEffect::DesactiveSparks() {
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Stop();
}

void HeliScratch::OnFrame() {
  // Counting ends on the first frame that reaches 0.95, until the next accepted hit sets it to
  // zero.
  if (timeBTW2Plop < kLongestWait) timeBTW2Plop += Clock::Delta();
}

void HeliScratch::OnCollisionEnter(const Collision& collision) {
  if (Config::Step != Config::stepInGame || collision.OtherObject().Layer() != Layer::Player) return;
  if (myAudio) myAudio->Play();
  timeBTW2Plop = 0;
}

}  // namespace cs
