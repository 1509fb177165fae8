/*
 * Shows and sounds what a wheel does: its model's pose, the marks it leaves, its smoke and its
 * squeal. The create methods set up what the settings allow, and leave skidmarks or emission null
 * where there is nothing to show. SkidMarks measures the slips that the particles, isSkidding and
 * Audio then read. When the car has one shared squeal, isSkidding decides which wheel may drive
 * it.
 */
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/create_audio_source.h"
#include "game/vehicle/wheels/skidmarks.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

constexpr CarSound kSkid{"Skid Sound AudioSource", 5, 50};
constexpr std::string_view kSmokingWheels[] = {"Wheel_RL", "Wheel_RR", "Caliper RL", "Caliper RR"};

constexpr float kDegreesASecondPerRpm = 6;
constexpr float kMoving = 1;         // m/s
constexpr float kMarkLeadSteps = 2;  // keeps the end of the mark under the tyre
constexpr float kSkidFadeRate = 5;   // a second
constexpr float kSilent = 0.05f;
constexpr float kHardestSkidPitch = 0.8f;

}  // namespace

void Quorv1_WheelCollider::FindSkidmarks() {
  if (Quorv1Settings().dontUseSkidmarks) return;
  skidmarks = FindOfType<Quorv1_Skidmarks>();
  if (const Template& manager = Quorv1Settings().skidmarksManager; !skidmarks && manager) {
    // The first wheel to find no manager creates one at the origin, and later wheels find that
    // one. With no template the reference stays null, which SkidMarks checks.
    skidmarks = Instantiate(manager, Vec3()).Get<Quorv1_Skidmarks>();
  }
}

void Quorv1_WheelCollider::CreateSkidSound() {
  const bool shared = Quorv1Settings().useSharedAudioSources;
  // Under sharing, the first wheel starts the loop and the others find it on the car. Otherwise
  // each wheel has its own source, moved to where the wheel is.
  if (shared) audioSource = kSkid.FindOn(carController->Object());
  if (!audioSource) audioSource = kSkid.StartLoop(carController->Object(), audioClip);
  if (!shared) audioSource->Object().SetPosition(Object().Position());
}

void Quorv1_WheelCollider::CreateGroundParticles() {
  const bool showParticle = std::ranges::count(kSmokingWheels, Object().Name()) > 0;
  // at(0) throws on an empty table, even for a wheel that shows no particles, so the asset needs
  // at least one row.
  const Template& particles = physicsFrictions().at(0).groundParticles;
  if (!showParticle || Quorv1Settings().dontUseAnyParticleEffects || !particles) return;
  emission = Instantiate(particles, Object()).GetInChildren<ParticleSystem>();
  emission->emitting = false;
  allWheelParticles.push_back(emission);
}

void Quorv1_WheelCollider::ShowGroundParticles(float groundSlip) {
  // Needs a non-null emission. The higher threshold counts: a ground value of 0.1 with a
  // startSlipValue of 0.25 starts the smoke beyond 0.25. Below normal quality the smoke can be
  // stopped but not started.
  if (std::max(wheelSlipAmountForward, wheelSlipAmountSideways) <= std::max(groundSlip, startSlipValue)) {
    emission->emitting = false;
  } else if (Config::Quality >= Config::qualityNormal) {
    emission->emitting = true;
  }
}

/// False for a wheel without a model, which switches itself off.
bool Quorv1_WheelCollider::WheelAlign() {
  if (!wheelModel) {
    Log::Error(Object().Name(), " wheel of the ", carController->Object().Name(),
               " is missing wheel model. This wheel is disabled");
    SetEnabled(false);
    return false;
  }
  const WheelCollider& collider = wheelCollider();
  const float scale = Object().LocalScale().y;
  const Ray down{Object().PointToWorld(collider.center), -Object().Up()};
  const std::optional<RayHit> hit = Physics::Raycast(down, (collider.suspensionDistance + collider.radius) * scale);
  // A hit on the car's own parts counts as no ground, or the wheel would climb onto its own body.
  const bool onGround = hit && !hit->collider->Object().IsUnder(carController->Object());
  // With a radius of 0.35, a suspension of 0.2 and a scale of 1, ground 0.45 below puts the model
  // 0.1 down; with no ground it hangs the full 0.2.
  const float drop = onGround ? hit->distance - collider.radius * scale : collider.suspensionDistance * scale;

  // One turn a minute is 6 degrees a second, so 600 rpm over 0.02 s adds 72 degrees. Repeat keeps
  // the angle from growing without end.
  wheelRotation = Repeat(wheelRotation + collider.Rpm() * kDegreesASecondPerRpm * Clock::Delta(), 360);
  const Quat hub = Object().Rotation();
  wheelModel->SetPose({down.At(drop), hub * Euler(wheelRotation, collider.steerAngle, hub.z)});
  return true;
}

void Quorv1_WheelCollider::WheelCamber() {
  // The applied value starts at infinity, so the first call sets the angle whatever the camber is.
  if (camber == m_appliedCamber) return;
  m_appliedCamber = camber;
  const Vec3 angles = Object().LocalEulerAngles();
  // The sign is mirrored on the left side, so one camber value leans both wheels of an axle
  // symmetrically.
  Object().SetLocalEulerAngles({angles.x, angles.y, Object().LocalPosition().x < 0 ? -camber : camber});
}

void Quorv1_WheelCollider::SkidMarks() {
  // The slips are set before the check for skidmarks, because sound and smoke need them even when
  // marks are off.
  wheelSlipAmountSideways = std::abs(SidewaysSlip());
  wheelSlipAmountForward = std::abs(ForwardSlip());
  totalSlip = wheelSlipAmountSideways + wheelSlipAmountForward / 2;
  if (!skidmarks) return;

  const std::optional<WheelHit>& hit = wheelCollider().GroundHit();
  const Vec3 velocity = rigid->Velocity();
  // Forward slip must be twice as large to count: with 0.25, sideways slip marks beyond 0.25 and
  // forward slip beyond 0.5.
  const bool skidding = wheelSlipAmountSideways > startSlipValue || wheelSlipAmountForward > 2 * startSlipValue;
  if (!hit || !skidding || Length(velocity) <= kMoving) {
    // Forgetting the index ends the strip; otherwise the next skid would be joined to this one by
    // a long quad.
    lastSkidmark = Quorv1_Skidmarks::kNoMark;
    return;
  }
  // At 20 m/s and a step of 0.02 s the mark is placed 0.8 m ahead of the contact point.
  const Vec3 point = hit->point + velocity * (kMarkLeadSteps * Clock::Delta());
  const float intensity = (wheelSlipAmountForward + wheelSlipAmountSideways) / 2;
  lastSkidmark = skidmarks->AddSkidMark(point, hit->normal, intensity, lastSkidmark);
}

bool Quorv1_WheelCollider::isSkidding() const {
  // The comparison is strict, so wheels with equal slip all pass in Audio. That lets the shared
  // squeal fade out when every slip is 0.
  return std::ranges::any_of(allWheelColliders, [&](const auto& other) { return other->totalSlip > totalSlip; });
}

void Quorv1_WheelCollider::Audio() {
  if (Quorv1Settings().useSharedAudioSources && isSkidding()) return;
  AudioSource& source = *audioSource;
  const float blend = kSkidFadeRate * Clock::Delta();
  if (totalSlip <= startSlipValue) {
    source.volume = Lerp(source.volume, 0, blend);
    // The fade only nears 0, so the source is stopped once it is as quiet as 0.05.
    if (source.volume <= kSilent && source.IsPlaying()) source.Stop();
    return;
  }

  if (source.clip != audioClip) {
    source.Stop();
    source.clip = audioClip;
  }
  if (!source.IsPlaying()) source.Play();
  const bool moving = Length(rigid->Velocity()) > kMoving;
  // A totalSlip of 0.65 with a startSlipValue of 0.25 aims at a volume of 0.4. A wheel that spins
  // while the car stands still fades towards silence but keeps playing.
  source.volume = Lerp(source.volume, moving ? Clamp01(totalSlip - startSlipValue) : 0, blend);
  // The pitch follows the eased volume, from 1 when silent through 0.9 at half volume to 0.8 at
  // full.
  if (moving) source.pitch = Lerp(1, kHardestSkidPitch, source.volume);
}

}  // namespace cs
