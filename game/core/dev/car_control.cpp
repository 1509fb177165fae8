/*
 * Drives a test car from the input axes and makes its sounds follow its motion. Each frame
 * measures the body's speed once and gives it first to the drive, then to the sound. The body is
 * looked up on the first frame, and the other methods rely on that.
 */
#include "game/core/dev/car_control.h"

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/platform.h"

namespace cs {
namespace {

const Vec3 kCenterOfMassShift{0, -0.75f, 0.25f};
constexpr float kMphPerMps = 2.237f;
constexpr float kHighSpeed = 12;  // m/s
// The gap between the two limits keeps the squeal from stuttering: at a slip of 0.78 a playing
// sound goes on and a silent one stays silent.
constexpr float kSquealFrom = 0.8f, kSquealUntil = 0.75f;
constexpr float kSquealVolume = 0.25f;

/// The note climbs through each band of speed and drops at the next, as if the car had changed gear.
float EnginePitch(float speed) {
  constexpr float kBands[] = {0, 12, 19, 25, 40};  // m/s
  // The loop ends at the last band at the latest, so band + 1 stays a valid index. At 15 m/s the
  // band is 12 to 19 and the pitch 1.1 + 0.6 * 3 / 7, about 1.36; at 19 it drops back to 1.1.
  std::size_t band = 0;
  while (band + 2 < std::size(kBands) && speed >= kBands[band + 1]) ++band;
  return Lerp(band == 0 ? 0.7f : 1.1f, 1.7f, InverseLerp(kBands[band], kBands[band + 1], speed));
}

}  // namespace

void CarControl::OnFirstFrame() {
  m_body = Get<Body>();
  // The shift is added to the present centre, so running this twice would move it twice.
  m_body->SetCenterOfMass(m_body->CenterOfMass() + kCenterOfMassShift);
}

void CarControl::OnFrame() {
  const float speed = Length(m_body->Velocity());
  Drive(speed);
  Sound(speed);
}

void CarControl::OnGui() {
  if (!showSpeed) return;
  Gui::Label({Screen::Size().x / 2, 10, 200, 40}, FormatFixed(Length(m_body->Velocity()) * kMphPerMps) + " MPH");
}

void CarControl::Drive(float speed) const {
  const float lock = speed < kHighSpeed ? lowSpeedSteerAngle : highSpeedSteerAngle;
  for (const Ref<WheelCollider>& wheel : {frontLeftWheel, frontRightWheel}) {
    // With a torque of 230, a ratio of 2 and the axis at 1, each front wheel gets 115. A gear
    // outside the list makes at() throw.
    wheel->motorTorque = EngineTorque / gearRatios.at(currentGear) * Input::Axis("Vertical");
    wheel->steerAngle = lock * Input::Axis("Horizontal");
  }
}

void CarControl::Sound(float speed) const {
  engineSound->volume = 0.3f + 0.25f * Clamp01(speed / 10);
  engineSound->pitch = EnginePitch(speed);

  const std::optional<WheelHit>& hit = rearWheel->GroundHit();
  // A wheel off the ground counts as not slipping, so the squeal stops in the air.
  const float slip = hit ? std::abs(hit->sidewaysSlip) : 0;
  slipSound->volume = kSquealVolume;
  if (slip >= kSquealFrom && !slipSound->IsPlaying()) slipSound->Play();
  if (slip <= kSquealUntil) slipSound->Stop();
}

}  // namespace cs
