/*
 * Creates a car's audio sources and steers their volume and pitch from speed, revs, gas, brakes
 * and boost. SoundsInitialize has to come first: it makes the lasting sources that Sounds,
 * ReversingSound and TurboSound then use without a null check, whereas ApplyEngineSound does
 * nothing while one of its three loops is missing. Start, shift and crash sounds get a fresh
 * source each time, which removes itself after playing.
 */
#include "engine/math/random.h"
#include "game/core/config.h"
#include "game/core/helpers/cos_sin_fast.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/create_audio_source.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

constexpr CarSound kEngineOn{"Engine Sound On AudioSource", 5, 50};
constexpr CarSound kEngineOff{"Engine Sound Off AudioSource", 5, 25};
constexpr CarSound kEngineIdle{"Engine Sound Idle AudioSource", 5, 25};
constexpr CarSound kEngineStart{"Engine Start AudioSource", 5, 10};
constexpr CarSound kReversing{"Reverse Sound AudioSource", 1, 10};
constexpr CarSound kWind{"Wind Sound AudioSource", 1, 10};
constexpr CarSound kBrakes{"Brake Sound AudioSource", 1, 10};
constexpr CarSound kNitrous{"NOS Sound AudioSource", 5, 10};
constexpr CarSound kBlowOff{"NOS Blow", 1, 10};
constexpr CarSound kTurbo{"Turbo Sound AudioSource", 0.1f, 0.5f};
constexpr CarSound kShift{"Gear Shifting AudioSource", 0, 0.5f};
constexpr CarSound kCrash{"Crash Sound AudioSource", 5, 20};

constexpr float kLoudestWindSpeed = 300;      // km/h
constexpr float kLoudestReversingSpeed = 60;  // km/h
constexpr float kLoudestBrakeRpm = 50;
constexpr float kHighestPitchRpm = 7000;
constexpr float kPitchRate = 50;  // a second
constexpr float kStalledPitch = 0.1f;
constexpr float kAtCapShare = 0.97f;
constexpr float kCapWobble = 0.07f;
constexpr float kBlowOffBoost = 25;
constexpr float kTurboSoundRate = 5;  // a second

}  // namespace

void Quorv1_CarControllerV3::SoundsInitialize() {
  engineSoundOn = kEngineOn.StartLoop(Object(), engineClipOn);
  engineSoundOff = kEngineOff.StartLoop(Object(), engineClipOff);
  engineSoundIdle = kEngineIdle.StartLoop(Object(), engineClipIdle);
  reversingSound = kReversing.Prepare(Object(), reversingClip(), 0, /*loop=*/true);
  windSound = kWind.StartLoop(Object(), windClip());
  brakeSound = kBrakes.StartLoop(Object(), brakeClip());
  CreateBoostSounds();
}

// The null checks let this run again after useNOS or useTurbo has been switched on: it adds what
// is missing and never doubles a source.
void Quorv1_CarControllerV3::CreateBoostSounds() {
  if (useNOS && !NOSSound) NOSSound = kNitrous.Prepare(Object(), NOSClip(), 1, /*loop=*/true);
  // Nitrous and turbo share this source. It starts without a clip because PlayBlowOff picks one
  // for each blow.
  if ((useNOS || useTurbo) && !blowSound) blowSound = kBlowOff.Prepare(Object(), nullptr, 1, /*loop=*/false);
  if (useTurbo && !turboSound) {
    turboSound = kTurbo.StartLoop(Object(), turboClip());
    Quorv1_CreateAudioSource::NewHighPassFilter(turboSound, 10000, 10);
  }
}

void Quorv1_CarControllerV3::Sounds() {
  // Grows linearly with speed: 150 km/h gives half of the loudest wind in the settings.
  windSound->volume = Clamp01(speed / kLoudestWindSpeed) * QuorvSettings().maxWindSoundVolume;
  windSound->pitch = Random::Shared().Float(0.9f, 1);

  const WheelCollider& left = FrontLeftWheelCollider->wheelCollider();
  const WheelCollider& right = FrontRightWheelCollider->wheelCollider();
  // The share of full braking on the front axle. With brakeTorque 2000 and 1000 on each wheel,
  // this is 2000 of 4000, or 0.5.
  const float braking = InverseLerp(0, 2 * brakeTorque, left.brakeTorque + right.brakeTorque);
  // Fades the brakes out as the wheel stops, so a car held still on its brakes is silent. At 25
  // rpm the factor is 0.5, and it is 0 unless the direction is forward.
  const float rolling = direction == 1 ? Clamp01(left.Rpm() / kLoudestBrakeRpm) : 0;
  brakeSound->volume = QuorvSettings().maxBrakeSoundVolume * braking * rolling;
}

void Quorv1_CarControllerV3::ReversingSound() {
  const bool reversing = direction == -1;
  if (reversing && !reversingSound->IsPlaying()) reversingSound->Play();
  if (!reversing && reversingSound->IsPlaying()) reversingSound->Stop();
  // Volume and pitch share one value, so at 30 km/h both are 0.5.
  reversingSound->volume = reversingSound->pitch = reversing ? Clamp01(speed / kLoudestReversingSpeed) : 0;
}

void Quorv1_CarControllerV3::TurboSound() {
  const float pressure = turboBoost / kFullTurbo;
  // The volume doubles as the smoothed pressure of earlier frames, so a pressure below it means
  // that boost is dropping. This must be read before the volume is moved further down.
  const bool falling = pressure < turboSound->volume;
  if (turboBoost >= kBlowOffBoost && falling && !blowSound->IsPlaying()) PlayBlowOff();

  const float blend = kTurboSoundRate * Clock::Delta();
  turboSound->volume = Lerp(turboSound->volume, pressure, blend);
  // The old pitch is lifted to at least 2 before each blend, so it cannot sink step by step. With
  // no pressure and a blend of 0.1 it goes from 2 to 1.8, and the next frame starts from 2 again.
  turboSound->pitch = Lerp(Clamp(turboSound->pitch, 2, 3), 2 * pressure, blend);
}

void Quorv1_CarControllerV3::PlayBlowOff() {
  // Without clips there is nothing to pick from, so the blow is skipped.
  if (QuorvSettings().blowoutClip.empty()) return;
  blowSound->clip = Random::Shared().Pick(QuorvSettings().blowoutClip);
  blowSound->Play();
}

void Quorv1_CarControllerV3::PlayStartSound() {
  engineStartSound = kEngineStart.PlayOnce(Object(), engineStartClip, 1);
}

void Quorv1_CarControllerV3::PlayShiftSound() {
  if (gearShiftingClips().empty()) return;
  gearShiftingSound =
      kShift.PlayOnce(Object(), Random::Shared().Pick(gearShiftingClips()), QuorvSettings().maxGearShiftingSoundVolume);
}

void Quorv1_CarControllerV3::PlayCrashSound() {
  crashSound = kCrash.PlayOnce(Object(), Random::Shared().Pick(crashClips()), QuorvSettings().maxCrashSoundVolume);
}

void Quorv1_CarControllerV3::ApplyEngineSound(float /*input*/) {
  if (!engineSoundOn || !engineSoundOff || !engineSoundIdle) return;
  // At a physics step of 0.02 s the blend is 1 and a pitch reaches its target in one call; a
  // shorter step eases it there.
  const float blend = kPitchRate * Clock::PhysicsStep();
  if (!KeepEngineLoopsRunning(blend)) return;

  const float gas = _gasInput();
  // Halfway between the two pitches at 3500 rpm.
  const float pitch = Lerp(minEngineSoundPitch, maxEngineSoundPitch, engineRPM / kHighestPitchRpm);
  engineSoundOn->volume = Clamp(gas, minEngineSoundVolume, maxEngineSoundVolume);
  // With a cap of 200 km/h, the pitch follows the revs below 194 km/h and wobbles from there on.
  // Each call below that speed stores the pitch to wobble around and restarts the wave.
  if (speed < kAtCapShare * maximumBrideSpeed) {
    lastStablePitch = engineSoundOn->pitch = Lerp(engineSoundOn->pitch, pitch, blend);
    lastStablePitchCount = 0;
  } else {
    WobblePitchAtCap();
  }

  // The off-throttle loop fills what gas and idle leave: gas 0.3 and idle 0.2 give 0.5 before the
  // clamp. The idle volume is still the one of the previous call, as it is updated below.
  engineSoundOff->volume = Clamp(1 - gas - engineSoundIdle->volume, minEngineSoundVolume, maxEngineSoundVolume);
  engineSoundOff->pitch = Lerp(engineSoundOff->pitch, pitch, blend);
  // Idling fades out by half of the maximum revs: with a maximum of 7000 it is at half volume at
  // 1750 rpm and reaches 0 at 3500.
  engineSoundIdle->volume = Lerp(maxEngineSoundVolume, 0, engineRPM / (maxEngineRPM / 2));
  engineSoundIdle->pitch = Lerp(engineSoundIdle->pitch, pitch, blend);
}

/// False once a stopped engine's loops have run down.
bool Quorv1_CarControllerV3::KeepEngineLoopsRunning(float blend) {
  const std::array loops{&*engineSoundOn, &*engineSoundOff, &*engineSoundIdle};
  if (engineRunning) {
    for (AudioSource* loop : loops) {
      // Play is called only on a loop that has stopped, so a running one is not restarted on every
      // call.
      if (!loop->IsPlaying()) loop->Play();
    }
    return true;
  }

  for (AudioSource* loop : loops) loop->pitch = Lerp(loop->pitch, 0, blend);
  // The loops stop together, once the last of them has fallen to 0.1 or lower. Until then the
  // caller keeps updating them.
  if (std::ranges::any_of(loops, [](AudioSource* loop) { return loop->pitch > kStalledPitch; })) return true;
  for (AudioSource* loop : loops) loop->Stop();
  return false;
}

/// A car held at its speed cap would otherwise drone on one note.
void Quorv1_CarControllerV3::WobblePitchAtCap() {
  // The count is the phase of the wave in radians and gains one a second, so a full wobble takes
  // about 6.3 seconds.
  lastStablePitchCount += Clock::Delta();
  if (lastStablePitchCount >= Config::TwoPi) lastStablePitchCount -= Config::TwoPi;
  // The offset is added to the stored pitch and not to the current one; otherwise the offsets
  // would pile up from call to call. The pitch stays within about 0.07 of the stored one.
  engineSoundOn->pitch = lastStablePitch + kCapWobble * CosSinFast::Sine(lastStablePitchCount);
}

}  // namespace cs
