#pragma once

#include <optional>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace cs {

class DrawQueue;
struct View;

/// One value, or a random one between two.
template <class T>
struct Between {
  T low, high;

  Between(T value) : low(value), high(value) {}
  Between(T low, T high) : low(low), high(high) {}
};

/// Camera-facing sprites sent out along the object's +Z. Fields may change at any time.
class ParticleSystem : public Listed<ParticleSystem> {
 public:
  MaterialPtr material;  // none: a soft round puff, blended
  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;  // seconds of emission when it does not loop
  bool emitting = true;
  float rate = 10;         // a second
  float ratePerMetre = 0;  // of the object's travel
  int burst = 0;           // on each Play
  int maxParticles = 200;

  float coneAngle = 15;  // degrees from the axis; 180 is every way
  Vec3 box{};            // the size of the volume they start in
  bool worldSpace = true;
  float inheritVelocity = 0;

  Between<float> lifetime = 1.f;
  Between<float> startSpeed = 1.f;
  Between<float> startSize = 1.f;
  Between<Color> startColor = kWhite;
  Between<float> spin = 0.f;  // degrees a second
  Vec3 acceleration{};        // world space
  float drag = 0;
  float stretch = 0;   // seconds of travel that a particle is long: sparks and rain
  Curve sizeOverLife;  // a factor over 0..1; none keeps the size
  Gradient colorOverLife;

  /// Play and Stop reach the systems below this one too.
  void Play();
  /// Ends the emission; live particles go on.
  void Stop();
  void Clear();
  void Emit(int count);
  /// Emitting or with live particles.
  bool IsPlaying() const;
  int ParticleCount() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Submit(const View& view, DrawQueue& queue) const;

 private:
  /// A particle as it was born. Its flight follows from its age, so only a drawn frame pays for it.
  struct Particle {
    Vec3 position, velocity;
    double bornAt = 0;
    float lifetime = 0, size = 0, angle = 0, spin = 0;
    Color color;
  };

  void Begin();
  void Spawn(Vec3 origin, float age);
  void DropExpired();
  Vec3 PositionAt(const Particle& particle, float age) const;

  std::vector<Particle> m_particles;
  Random m_random;
  double m_time = 0;
  double m_firstDeath = kInfinity;
  bool m_playing = false;
  int m_burstDue = 0;
  float m_playedFor = 0;
  float m_owed = 0;  // the fraction of a particle left over from the last frame
  std::optional<Vec3> m_lastPosition;
  Vec3 m_velocity{};
};

}  // namespace cs
