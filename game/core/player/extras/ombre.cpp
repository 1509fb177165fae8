/*
 * Each frame this lays a shadow plane on the ground below the car and keeps the spray object at
 * the car's pose. UpdateSlipWater switches one side's particles and the sound both sides share.
 * The flags it sets tell OnFrame whether there is spray to scale with the car's speed, or to stop
 * once the run has failed.
 */
#include "game/core/player/extras/ombre.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/car_physics.h"

namespace cs {
namespace {

constexpr float kRayRise = 1, kRayLength = 20;
constexpr float kShadowLift = 0.06f;
constexpr float kTiltSmoothing = 6;
constexpr float kSpraySpeed = 6;

}  // namespace

void Ombre::OnFirstFrame() {
  ombrePlane = FindObject("OmbrePlane");
  waterSlip = FindObject("SlipWater");
  waterSlipL = waterSlip->FindChild("QuorvWheelSlipWaterL")->Get<ParticleSystem>();
  waterSlipR = waterSlip->FindChild("QuorvWheelSlipWaterR")->Get<ParticleSystem>();
  audioWater = waterSlip->Get<AudioSource>();
  // Comes last because it uses the particle systems and the sound found above.
  StopSpray();
}

void Ombre::OnFrame() {
  PlaceShadow();
  waterSlip->SetPose(Object().WorldPose());
  if (!activeWaterSlipL && !activeWaterSlipR) return;
  if (Config::Step == Config::stepFinFailed) {
    StopSpray();
  } else {
    Spray();
  }
}

void Ombre::PlaceShadow() {
  const Ray down{Object().Position() + kRayRise * kUp, -kUp};
  const std::optional<RayHit> ground = Physics::Raycast(down, kRayLength, layerMask);
  // With no ground in reach, the plane is set 19.94 m down the ray and eases back to level.
  distance = ground ? ground->distance : kRayLength;
  const Vec3 up = Utils::SmoothVector(ombrePlane->Up(), ground ? ground->normal : kUp, kTiltSmoothing);
  // The car gives the heading alone; the tilt comes from the smoothed ground normal.
  const Quat heading = Euler(0, Object().LocalEulerAngles().y, 0);
  ombrePlane->SetPose({down.At(distance - kShadowLift), RotationBetween(kUp, up) * heading});
}

void Ombre::Spray() {
  const float speed = Get<CarPhysics>()->Speed01;
  // At half speed the volume is 0.3 and the spray starts at 3.
  audioWater->volume = Lerp(0.1f, 0.5f, speed);
  if (activeWaterSlipL) waterSlipL->startSpeed = kSpraySpeed * speed;
  if (activeWaterSlipR) waterSlipR->startSpeed = kSpraySpeed * speed;
}

void Ombre::StopSpray() {
  UpdateSlipWater(kLeftSide, false);
  UpdateSlipWater(kRightSide, false);
}

void Ombre::UpdateSlipWater(int side, bool on) {
  (side == kLeftSide ? activeWaterSlipL : activeWaterSlipR) = on;
  (side == kLeftSide ? waterSlipL : waterSlipR)->emitting = on;
  if (!on) {
    audioWater->Stop();
  } else if (!audioWater->IsPlaying()) {
    audioWater->Play();
  }
}

bool Ombre::isHorizontale(Vec3 normal) {
  return normal.y > 0.5f && std::abs(normal.x) < 0.5f && std::abs(normal.z) < 0.5f;
}

}  // namespace cs
