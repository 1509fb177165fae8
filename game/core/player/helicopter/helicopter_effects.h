#pragma once

#include "engine/scene/component.h"

namespace cs {

class AudioSource;

/// The scraping sound of the helicopter's rotor or body on the world, from the audio source on its object.
class SparksEffect : public Component {
 public:
  void ActiveSparks();
  void DesactiveSparks();
};

/// A contact sound for what the player's vehicle bumps into.
class HeliScratch : public Component {
 public:
  Ref<AudioSource> myAudio;
  float timeBTW2Plop = 0;  // seconds since the last one

  void OnFirstFrame() override { timeBTW2Plop = 0; }
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
};

/// Turns its object at a constant speed about one of its own axes: the older helicopter's and the AI helicopter's
/// rotors.
template <int kAxis>
class HeliRotate : public Component {
 public:
  float rotationSpeedInit = 400;  // degrees a second
  float rotationSpeed = 400;

  void OnFirstFrame() override { rotationSpeed = rotationSpeedInit; }
  void OnFrame() override {
    Vec3 turn{};
    turn[kAxis] = rotationSpeed * Clock::Delta();
    Object().Rotate(turn);
  }

  /// From an input in -1..1.
  void setSpeed(float one) { rotationSpeed = one * (kAxis == 2 ? 150.f : 200.f) + rotationSpeedInit; }
  void setSpeedAbs(float speed) { rotationSpeed = speed; }
  float getSpeed() const { return rotationSpeed; }
};

class HeliRotateX : public HeliRotate<0> {};
class HeliRotateY : public HeliRotate<1> {};
class HeliRotateZ : public HeliRotate<2> {};

}  // namespace cs
