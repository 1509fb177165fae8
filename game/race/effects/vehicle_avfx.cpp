/*
 * Keeps a race car's wheels, smoke, sounds and lights in step with its motion and inputs.
 * FirstFrame finds the two sources, PlayerInput and VehicleMovement, and hangs stopped skid
 * particles on the wheel anchors. After that, FrameStep reads the movement each frame to place
 * wheels, switch smoke and mix audio, while the light methods read the inputs. Skid mark meshes
 * and the blur material's strength are handled apart from that path.
 */
#include "game/race/effects/vehicle_avfx.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/assets/global_car_data.h"
#include "game/race/car/player_input.h"
#include "game/race/car/vehicle_movement.h"

namespace cs {

void VehicleAVFX::FirstFrame() {
  input = Get<PlayerInput>();
  movement = Get<VehicleMovement>();
  Start(DissolveEffect());
  Log::Info("DissolveCallingHere");
  if (wallGrind) wallGrind->Stop();
  After(2, &VehicleAVFX::SetupchassisJoint);
  SetupSkidEffects();
}

Routine VehicleAVFX::DissolveEffect() { co_await Wait(1); }

void VehicleAVFX::SetupSkidEffects() {
  const GlobalCarData& customisation = GlobalCarData::Instance();
  for (std::size_t i = 0; i < WheelTrans.size(); ++i) {
    if (!WheelTrans[i]) continue;
    // Slot i in each skid array belongs to anchor i, and a missing recipe leaves it empty, so
    // users of a slot have to test it.
    if (customisation.asphaltSkidParticle)
      asphaltSkids[i] = Instantiate(customisation.asphaltSkidParticle, *WheelTrans[i]).Get<ParticleSystem>();
    if (customisation.dirtSkidParticle)
      dirtSkids[i] = Instantiate(customisation.dirtSkidParticle, *WheelTrans[i]).Get<ParticleSystem>();
    if (asphaltSkids[i]) asphaltSkids[i]->Stop();
    if (dirtSkids[i]) dirtSkids[i]->Stop();
  }
}

void VehicleAVFX::FrameStep() {
  if (!movement) return;
  TurnWheels();
  if (engineThruster) engineThruster->Object().SetActive(movement->onNOS);
  const float share = Clamp01(movement->GetSpeedPercentage());
  if (engineAudio) {
    // At half the top speed the volume is 0.25 + 0.5 * 0.35 = 0.425 and the pitch 0.55.
    engineAudio->volume = engineMinVol + share * (engineMaxVol - engineMinVol);
    engineAudio->pitch = engineMinPitch + share * (engineMaxPitch - engineMinPitch);
  }
  const float seconds = Clock::Delta();
  if (skidAudio) skidAudio->volume = Lerp(skidAudio->volume, movement->drifting ? 0.6f : 0.f, seconds * 3);
  if (grindAudio) grindAudio->volume = Lerp(grindAudio->volume, grinding ? 0.4f : 0.f, seconds * 15);
}

void VehicleAVFX::TurnWheels() {
  const SceneObject& car = Object();
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (!wheels[i] || !WheelTrans[i]) continue;
    SceneObject& wheel = *wheels[i];
    wheel.SetLocalEulerAngles({-360 * movement->speed, 0, 0});
    const std::optional<RayHit> hit =
        Physics::Raycast({WheelTrans[i]->Position(), -kUp}, movement->hoverHeight + 0.2f, movement->groundLayer);
    Vec3 local = wheel.LocalPosition();
    if (hit) {
      // The height is worked out in the car's space but stored as the wheel's local y, so the
      // wheels must share the car's local space.
      local.y = car.PointToLocal(hit->point).y + wheelGroundOffset;
      if (const Ref<ParticleSystem> smoke = asphaltSkids[i]) {
        // Testing emitting first means Play and Stop run on a change of state, not on every frame.
        if (movement->drifting && !smoke->emitting) smoke->Play();
        if (!movement->drifting && smoke->emitting) smoke->Stop();
      }
    } else {
      local.y = kLoftedWheelHeight;
    }
    wheel.SetLocalPosition(local);
  }
}

void VehicleAVFX::BrakeLights() {
  if (!carBackLights || !input) return;
  carBackLights->OwnMaterial().SetColor(input->braking || input->thruster < 0 ? brakeColor : thrustColor);
}

void VehicleAVFX::UpdateExhaustLight() {
  if (!exhaustLight || !input) return;
  const float intensity = lightStartIntensity * input->thruster;
  // Thruster 0.5 gives 1 in thrustColor; reverse or braking gives the full 2 in brakeColor.
  const bool thrusting = intensity >= 0 && !input->braking;
  exhaustLight->color = thrusting ? thrustColor : brakeColor;
  exhaustLight->intensity = thrusting ? intensity : lightStartIntensity;
}

void VehicleAVFX::SkidingMesh(Vec3 hitPoint) {
  const Quat turn = Object().Rotation();
  const Vec3 left = hitPoint + turn * Vec3(-skidWidth, 0.01f, 0), right = hitPoint + turn * Vec3(skidWidth, 0.01f, 0);
  std::array<Vec3, 4> corners{};
  // Each call joins the previous edge to the new one. The first call has no previous edge, so it
  // repeats the new one and its quad has no area.
  if (skidding) {
    corners[0] = lastPos[0];
    corners[1] = lastPos[1];
  } else {
    skidding = 1;
    corners[0] = right;
    corners[1] = left;
  }
  corners[2] = left;
  corners[3] = right;
  lastPos = {corners[2], corners[3]};
  auto mesh = std::make_shared<Mesh>();
  for (const Vec3& corner : corners) {
    mesh->positions.push_back(corner);
    mesh->uvs.emplace_back(corner.x, corner.z);
  }
  mesh->indices = {0, 1, 2, 0, 3, 2};
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  SceneObject::Create("SkidMark").Add<MeshRenderer>(mesh);
}

bool RadialBlur::Prepare() {
  material->SetFloat("_EffectAmount", intensity);
  // Zero and negative strengths, such as those of a reversing car, report false.
  return intensity > 0.001f;
}

}  // namespace cs
