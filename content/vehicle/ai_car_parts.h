#pragma once

#include "content/cars/car_layout.h"
#include "engine/audio/audio.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"

namespace cs {

/// A wheel collider of 40 kg at the layout's wheel, its spring half out.
WheelCollider& AddAiWheel(SceneObject& parent, const cars::CarLayout& layout, cars::WheelIndex index,
                          const FrictionCurve& forward, const FrictionCurve& sideways);

/// A sound heard in the world, full up to 5 metres and gone at `maxDistance`.
AudioSource& AddSpatialSound(SceneObject& object, AudioClipPtr clip, float maxDistance);

/// How thick the black smoke of a wrecked AI car rises.
struct CrashSmoke {
  float rate;  // puffs a second
  int maxParticles;
  float longestLife, fastestRise, largestPuff;  // seconds, m/s, metres
};

/// The wreck's smoke off the bonnet, with the crash's sound.
ParticleSystem& AddCrashSmoke(SceneObject& car, const cars::CarLayout& layout, const CrashSmoke& thickness);

}  // namespace cs
