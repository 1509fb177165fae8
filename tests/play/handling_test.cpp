#include <map>

#include "content/dev/car_names.h"
#include "tests/play/player.h"

namespace cs {
namespace {

constexpr float kKmH = 3.6f;

/// A driver on the proving ground, with a finger on each on-screen control that it uses.
class Tester : public Player {
 public:
  explicit Tester(int fps = 60) : Player("TestPad", {.fps = fps}) { Wait(2); }

  void ChooseCar(int index) {
    TapWhenReady("Car");
    TapWhenReady(dev::CarNames().at(std::size_t(index)));
    EXPECT_TRUE(WaitUntil([&] { return PlayerVehicle() && Position().z == 0; }));
    Wait(1);
  }

  void Hold(std::string_view control) {
    const int finger = FingerOf(control);
    if (!m_held[std::size_t(finger)]) FingerDown(finger, MiddleOf(control));
    m_held[std::size_t(finger)] = true;
  }
  void Release(std::string_view control) {
    const int finger = FingerOf(control);
    if (m_held[std::size_t(finger)]) FingerUp(finger, MiddleOf(control));
    m_held[std::size_t(finger)] = false;
  }
  void Set(std::string_view control, bool held) { held ? Hold(control) : Release(control); }
  void ReleaseAll() {
    for (const char* control : kControls) Release(control);
  }

  float KmH() const { return Speed() * kKmH; }
  float ForwardSpeed() const { return Dot(Velocity(), VehicleObject()->Forward()); }
  /// Between the way the car points and the way it goes, on the ground plane.
  float SlipDegrees() const {
    const Vec3 velocity(Velocity().x, 0, Velocity().z);
    if (Length(velocity) < 1) return 0;
    const Vec3 forward = VehicleObject()->Forward();
    return std::abs(SignedAngle(Normalized(Vec3(forward.x, 0, forward.z)), Normalized(velocity), kUp));
  }
  /// The same, positive with the nose to the right of the way that the car goes.
  float SignedSlipDegrees() const {
    const Vec3 velocity(Velocity().x, 0, Velocity().z), forward = VehicleObject()->Forward();
    return Length(velocity) < 1 ? 0 : SignedAngle(Normalized(velocity), Normalized(Vec3(forward.x, 0, forward.z)), kUp);
  }
  float TiltDegrees() const { return kRadToDeg * std::acos(std::clamp(VehicleObject()->Up().y, -1.f, 1.f)); }

  /// Full gas until the speed is reached; the seconds it took, or a huge figure.
  float AccelerateTo(float kmh, float limit = 60) {
    Hold("Gas");
    float seconds = 0;
    for (; KmH() < kmh && seconds < limit; seconds += FrameSeconds()) RunFrame();
    return seconds;
  }
  /// Full brake until the car stands; the metres it took.
  float BrakeToStop() {
    Release("Gas");
    Hold("Brake");
    const Vec3 start = Position();
    EXPECT_TRUE(WaitUntil([&] { return ForwardSpeed() < 0.3f; }, 20));
    Release("Brake");
    return Distance(start, Position());
  }
  /// Steers for the point with the arrows, holding one for a share of each tenth of a second.
  void SteerFor(Vec3 point) {
    const Vec3 forward = VehicleObject()->Forward();
    const float angle = SignedAngle(Vec3(forward.x, 0, forward.z), Vec3(point.x, 0, point.z) - Position(), kUp);
    const float share = std::min(1.f, std::abs(angle) / 10), phase = std::fmod(float(m_steps++), 6.f) / 6;
    Set("SteerRight", angle > 0 && phase < share);
    Set("SteerLeft", angle < 0 && phase < share);
  }

  struct Drift {
    float held = 0, meanSlip = 0, meanKmH = 0, peakSlip = 0, peakTilt = 0;
    float slipAfterLettingGo = 0;  // degrees, half a second after the steering is let go at full throttle
    float straightAfterLifting = 99;
  };
  /// A right-hand drift from a handbrake turn at that speed, held at full throttle by a player who looks every tenth of
  /// a second: the key into the turn below the angle wanted, none within it, the other key above it. Then the steering
  /// is let go, and half a second later the throttle too.
  Drift HeldDrift(float fromKmH, float seconds) {
    AccelerateTo(fromKmH);
    Hold("SteerRight");
    Hold("Handbrake");
    Wait(0.3f);
    Release("Handbrake");
    Drift drift;
    int drifting = 0;
    float lookedAt = 0;
    for (float t = 0; t < seconds; t += FrameSeconds()) {
      if (t >= lookedAt) {
        lookedAt += kLook;
        const float slip = SignedSlipDegrees();
        Set("SteerRight", slip < kWantedSlip - kSlipBand);
        Set("SteerLeft", slip > kWantedSlip + kSlipBand);
      }
      RunFrame();
      const float slip = SlipDegrees();
      if (slip > 15 && slip < 45 && KmH() > 30) {
        drift.meanSlip += slip;
        drift.meanKmH += KmH();
        ++drifting;
      }
      drift.peakSlip = std::max(drift.peakSlip, slip);
      drift.peakTilt = std::max(drift.peakTilt, TiltDegrees());
    }
    drift.held = float(drifting) * FrameSeconds();
    drift.meanSlip /= float(std::max(1, drifting));
    drift.meanKmH /= float(std::max(1, drifting));
    Release("SteerRight");
    Release("SteerLeft");
    Wait(0.5f);
    drift.slipAfterLettingGo = SlipDegrees();
    Release("Gas");
    for (float t = 0; t < 5; t += FrameSeconds()) {
      RunFrame();
      if (SlipDegrees() < 5) {
        drift.straightAfterLifting = t;
        break;
      }
    }
    ReleaseAll();
    return drift;
  }

 private:
  static constexpr float kLook = 0.1f;                     // seconds between a player's looks at the drift
  static constexpr float kWantedSlip = 27, kSlipBand = 5;  // degrees
  static constexpr std::array kControls{"Gas", "Brake", "SteerLeft", "SteerRight", "Handbrake"};
  static int FingerOf(std::string_view control) {
    return int(std::ranges::find(kControls, control) - kControls.begin()) + 1;
  }
  std::array<bool, kControls.size() + 1> m_held{};
  int m_steps = 0;
};

// The first car, as a player drives it, against the figures that its handling was accepted on.
TEST(Handling, TheFirstCarDrivesAsItWasAccepted) {
  Tester car;
  const Vec3 rest = car.Position();
  car.Wait(60);
  EXPECT_LT(Distance(rest, car.Position()), 0.005f) << "creep standing still";

  const float zeroTo100 = car.AccelerateTo(100);
  EXPECT_TRUE(6 <= zeroTo100 && zeroTo100 <= 7.5f) << zeroTo100 << " s to 100 km/h";
  const float braking = car.BrakeToStop();
  EXPECT_TRUE(31 <= braking && braking <= 40) << braking << " m from 100 km/h";
  // The gas is on again by now; along the runway to the far wall.
  float top = 0;
  car.Hold("Gas");
  for (int frame = 0; car.Position().z < 2900 && frame < 60 * 90; ++frame) {
    car.RunFrame();
    top = std::max(top, car.KmH());
  }
  EXPECT_TRUE(205 <= top && top <= 220) << top << " km/h at the top";
  EXPECT_LT(std::abs(car.Position().x), 0.5f) << "off the straight line";
  // Into the far wall at full speed: it stops there, on its wheels.
  car.Wait(6);
  car.ReleaseAll();
  car.Wait(3);
  EXPECT_LT(car.Position().z, 3000.f);
  EXPECT_LT(car.TiltDegrees(), 10.f);
  EXPECT_LT(car.KmH(), 5.f);
  RecordProperty("zeroTo100", std::to_string(zeroTo100));
  RecordProperty("braking", std::to_string(braking));
  RecordProperty("top", std::to_string(top));
}

// The drift answers the keys: it is held at the angle wanted, it fades when the steering is let go, and it ends when
// the throttle is lifted.
TEST(Handling, AHandbrakeDriftIsHeldOnTheKeysFadesAndEndsOnLiftingOff) {
  Tester car;
  const Tester::Drift drift = car.HeldDrift(70, 12);
  EXPECT_GT(drift.held, 9.f) << "of 12 s within 15-45 degrees";
  EXPECT_TRUE(20 <= drift.meanSlip && drift.meanSlip <= 35) << drift.meanSlip << " degrees";
  EXPECT_GT(drift.meanKmH, 45.f);
  EXPECT_LT(drift.peakSlip, 90.f) << "spun";
  EXPECT_LT(drift.peakTilt, 5.f);
  EXPECT_GT(drift.slipAfterLettingGo, 10.f) << "snapped straight";
  EXPECT_LT(drift.straightAfterLifting, 2.f) << "to recover";
  RecordProperty("drift", Concat(drift.held, " s held, ", drift.meanSlip, " deg, ", drift.meanKmH, " km/h, ",
                                 drift.slipAfterLettingGo, " deg after letting go, ", drift.straightAfterLifting,
                                 " s to straighten"));
}

// The steering held into a slide at full throttle gives a second's warning before it spins, and countersteer catches
// the slide.
TEST(Handling, ASlideHeldIntoTheTurnWarnsBeforeItSpinsAndCountersteerCatchesIt) {
  Tester car;
  car.AccelerateTo(70);
  car.Hold("SteerRight");
  car.Hold("Handbrake");
  car.Wait(0.3f);
  car.Release("Handbrake");
  float peak = 0;
  for (float t = 0; t < 1; t += car.FrameSeconds()) {
    car.RunFrame();
    peak = std::max(peak, car.SlipDegrees());
  }
  EXPECT_TRUE(15 < peak && peak < 90) << peak << " degrees within a second";
  car.Release("SteerRight");
  car.Hold("SteerLeft");
  float caught = 0;
  for (; car.SlipDegrees() > 5 && caught < 3; caught += car.FrameSeconds()) car.RunFrame();
  EXPECT_LT(caught, 1.5f) << "s to catch a slide of " << peak << " degrees";
  RecordProperty("slide", Concat(peak, " deg after a second, caught in ", caught, " s"));
}

TEST(Handling, ALandingSettlesOnTheWheels) {
  Tester car;
  // Round to the ramp's line slowly, then up it at speed.
  car.Hold("Gas");
  for (const Vec3& target : {Vec3(-40, 0, 25), Vec3(-110, 0, 30)}) {
    EXPECT_TRUE(car.WaitUntil([&] {
      car.SteerFor(target);
      car.Set("Gas", car.KmH() < 40);
      return Distance(car.Position() * Vec3(1, 0, 1), target) < 10;
    }));
  }
  EXPECT_TRUE(car.WaitUntil([&] {
    car.SteerFor({-110, 0, car.Position().z + 25});
    car.Set("Gas", car.KmH() < 80);
    return car.Position().z > 110;
  }));
  const auto steer = [&] { car.SteerFor({-110, 0, car.Position().z + 25}); };
  EXPECT_TRUE(car.WaitUntil([&] { return steer(), car.Position().y > 1.5f; }, 5)) << "off the ramp";
  EXPECT_TRUE(car.WaitUntil([&] { return steer(), car.Position().y < 0.05f; }, 5)) << "landed";
  float rebound = 0;
  for (float t = 0; t < 1.5f; t += car.FrameSeconds()) {
    steer();
    car.RunFrame();
    rebound = std::max(rebound, car.Position().y);
  }
  EXPECT_LT(rebound, 0.1f);
  EXPECT_LT(std::abs(car.Velocity().y), 0.1f) << "still bouncing";
  EXPECT_LT(car.TiltDegrees(), 2.f);
  EXPECT_GT(car.KmH(), 40.f);
  RecordProperty("rebound", std::to_string(rebound));
}

TEST(Handling, TheFrameRateChangesNothingThatMatters) {
  std::map<int, std::pair<float, float>> figures;
  for (const int fps : {30, 45, 60}) {
    Tester car(fps);
    const float seconds = car.AccelerateTo(100);
    figures[fps] = {seconds, car.BrakeToStop()};
    RecordProperty(Concat("fps", fps), Concat(seconds, " s to 100 km/h, ", figures[fps].second, " m back to 0"));
  }
  for (const auto& [fps, figure] : figures) {
    const auto [seconds, metres] = figure;
    EXPECT_NEAR(seconds, figures[60].first, 0.03f * figures[60].first);
    EXPECT_NEAR(metres, figures[60].second, 0.03f * figures[60].second);
  }
}

TEST(Handling, EveryCarGoesStopsReversesAndDrifts) {
  Tester car;
  for (int index = 0; index < cars::kPlayerCarCount; ++index) {
    SCOPED_TRACE(dev::CarNames()[std::size_t(index)]);
    car.ChooseCar(index);
    EXPECT_LT(car.AccelerateTo(80, 15), 15.f);
    car.BrakeToStop();
    car.Hold("Brake");
    car.Wait(4);
    EXPECT_LT(car.ForwardSpeed(), -2.f) << "reversing";
    car.Release("Brake");
    car.Wait(2);
    const Tester::Drift drift = car.HeldDrift(70, 6);
    EXPECT_GT(drift.held, 4.f);
    EXPECT_LT(drift.peakSlip, 90.f) << "spun";
    EXPECT_LT(drift.peakTilt, 15.f) << "rolling";
    EXPECT_LT(car.TiltDegrees(), 10.f);
  }
}

}  // namespace
}  // namespace cs
