#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace cs {

class Body;
class ParticleSystem;

/// Fills the nitrous of every race car that passes, each time.
class NosPickup : public Component {
 public:
  Ref<AudioSource> pickUpSound;

  void OnTriggerEnter(Collider& other) override;
};

/// Loose pieces that a car scatters, then gone after a while.
class Obstacles : public Component {
 public:
  static constexpr float kLingerSeconds = 4;

  Ref<AudioSource> obsticlesHitAudio;
  std::vector<Ref<Body>> rigids;

  void OnTriggerEnter(Collider& other) override;
};

/// Sparks where a wreck grinds along.
class DestroyedCar : public Component {
 public:
  Ref<ParticleSystem> wallGrind;

  void OnCollisionStay(const Collision& collision) override;
};

/// Inside, the mix changes and the weather stops.
class AudioTunnel : public Component {
 public:
  static constexpr float kTransitionSeconds = 0.5f;

  AudioSnapshot enterSnapShot{.volume = 1, .muffle = 0.3f, .echo = 0.6f};
  AudioSnapshot exitSnapShot{};
  Ref<ParticleSystem> weatherEffects;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  static bool IsPlayer(const Collider& other);
};

}  // namespace cs
