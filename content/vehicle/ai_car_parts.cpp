/*
 * Assembles the wheels, positioned sounds and wreck smoke of AI cars. Each function adds a
 * component, on a new child or on the object it is given, sets it up from the layout and the
 * caller's numbers, and returns it for further tuning. AddCrashSmoke uses AddSpatialSound to put
 * the crash's sound on the smoke's own object.
 */
#include "content/vehicle/ai_car_parts.h"

#include "content/sound/sounds.h"

namespace cs {

WheelCollider& AddAiWheel(SceneObject& parent, const cars::CarLayout& layout, cars::WheelIndex index,
                          const FrictionCurve& forward, const FrictionCurve& sideways) {
  SceneObject& object = parent.AddChild("Wheel", layout.wheels[index]);
  auto& wheel = object.Add<WheelCollider>();
  // Uses the travel that the new collider starts with, as none is set here.
  wheel.center = kUp * wheel.suspensionDistance / 2.f;
  wheel.radius = layout.wheelRadius;
  wheel.mass = 40;
  wheel.forwardFriction = forward;
  wheel.sidewaysFriction = sideways;
  return wheel;
}

AudioSource& AddSpatialSound(SceneObject& object, AudioClipPtr clip, float maxDistance) {
  auto& sound = object.Add<AudioSource>();
  sound.clip = std::move(clip);
  sound.spatialBlend = 1;
  sound.minDistance = 5;
  sound.maxDistance = maxDistance;
  return sound;
}

ParticleSystem& AddCrashSmoke(SceneObject& car, const cars::CarLayout& layout, const CrashSmoke& thickness) {
  // Turns the child's forward axis up and its up axis forward, so the box below lies flat: 0.7
  // across the car and 0.4 along it.
  SceneObject& object = car.AddChild("CrashSmoke", layout.bonnet, LookRotation(kUp, kForward));
  AddSpatialSound(object, sounds::Crashes().front(), 90);
  auto& smoke = object.Add<ParticleSystem>();
  smoke.rate = thickness.rate;
  smoke.maxParticles = thickness.maxParticles;
  smoke.box = {0.7f, 0.4f, 0};
  smoke.lifetime = {1.6f, thickness.longestLife};
  smoke.startSpeed = {1.2f, thickness.fastestRise};
  smoke.startSize = {0.7f, thickness.largestPuff};
  smoke.startColor = {Rgb(0x18181b), Rgb(0x48484d)};
  smoke.spin = {-40.f, 40.f};
  // Puffs end at three times their starting size, so largestPuff is not the final limit.
  smoke.sizeOverLife = Curve::Linear({{0, 1}, {1, 3}});
  smoke.colorOverLife.alphas = {{0, 0}, {0.08f, 0.9f}, {0.5f, 0.6f}, {1, 0}};
  return smoke;
}

}  // namespace cs
