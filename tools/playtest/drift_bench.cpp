// How each car holds a drift on the driving keys, the touch buttons and tilt, as a player without a wheel meets it.

#include "tools/playtest/drift_bench.h"

#include <cstdio>

#include "content/dev/car_names.h"
#include "engine/math/format.h"
#include "engine/platform/log.h"
#include "game/vehicle/settings.h"
#include "tools/playtest/driver.h"

namespace cs {
namespace {

constexpr int kFps = 45;
constexpr float kKmH = 3.6f;
constexpr float kEntryKmH = 70;
constexpr float kHeldSeconds = 12;   // of the drift that the driver tries to hold
constexpr float kLowestSlip = 15;    // degrees
constexpr float kHighestSlip = 45;   // degrees
constexpr float kLowestKmH = 30;     // a slower slide does not count
constexpr float kLook = 0.1f;        // seconds between the driver's decisions, and its reaction time
constexpr float kSpun = 90;          // degrees of slip
constexpr float kStraight = 5;       // degrees of slip
constexpr float kAnswerSeconds = 6;  // the longest wait for an answer
constexpr float kSettled = 2;        // seconds into a drift before it is answered
constexpr float kGripKmH = 60, kGripSteering = 0.35f, kGripSeconds = 2;
constexpr float kBands[] = {22, 27, 32};    // degrees at the middle of the band that the driver aims for
constexpr float kBandHalfWidth = 5;         // degrees
constexpr float kTiltPerDegree = 1 / 20.f;  // of full steering, for each degree off the aim

/// How the driver steers.
enum class Steering { Keys, Buttons, Tilt };

/// The driving keys that the bench uses, and what the drift looks like to a driver.
class Drifter {
 public:
  explicit Drifter(Driver& driver) : m_driver(driver) {}

  /// Between the way the car points and the way it goes, on the ground plane; positive with the nose to the right.
  float Slip() const {
    const Vec3 velocity = Flat(m_driver.PlayerVehicle()->velocity);
    if (Length(velocity) < 1) return 0;
    return SignedAngle(Normalized(velocity), Normalized(Flat(m_driver.VehicleObject()->Forward())), kUp);
  }
  float KmH() const { return Length(m_driver.PlayerVehicle()->velocity) * kKmH; }

  /// With the arrow keys, a finger on a steering button, or as far as the phone will tilt.
  void Steer(int side) {
    if (m_steering == Steering::Tilt) return Tilt(float(side));
    if (m_steering == Steering::Buttons) return Touch(side);
    m_driver.SetKey(Key::Right, side > 0);
    m_driver.SetKey(Key::Left, side < 0);
  }
  void Tilt(float steering) {
    m_driver.Tilt({Clamp(steering, -1, 1) / Quorv1_Settings::Instance()->gyroSensitivity, 0, 0});
  }
  void Gas(bool held) { m_driver.SetKey(Key::Up, held); }
  void LetGo() {
    m_driver.SetKey(Key::Right, false);
    m_driver.SetKey(Key::Left, false);
    Touch(0);
    Gas(false);
    m_driver.SetKey(Key::Space, false);
    m_driver.Tilt({});
  }

  /// Back at the start, standing, with no key held.
  void Restart(Steering steering = Steering::Keys) {
    LetGo();
    m_driver.Tap("Restart");
    for (int frame = 0; frame < 5 * kFps && !(m_driver.PlayerVehicle() && StandsAtStart()); ++frame) {
      m_driver.RunFrame();
    }
    m_driver.Wait(1);
    m_steering = steering;
    if (steering != Steering::Tilt) return;
    m_driver.Tap("Steering");
    m_driver.Wait(0.2f);
    m_driver.Tap("Tilt");
    m_driver.Wait(0.2f);
  }

  /// Straight up to the entry speed, then a right turn with the handbrake pulled.
  void EnterRightHandDrift() {
    Gas(true);
    for (int frame = 0; frame < 20 * kFps && KmH() < kEntryKmH; ++frame) m_driver.RunFrame();
    Steer(1);
    m_driver.SetKey(Key::Space, true);
    m_driver.Wait(0.3f);
    m_driver.SetKey(Key::Space, false);
  }

  struct Hold {
    float seconds = 0;  // within the band, fast enough
    float meanKmH = 0;  // over those seconds
    float spread = 0;   // degrees: the slip's standard deviation over those seconds, once settled
  };
  /// Full throttle, steering by what was seen a tenth of a second before: in below the band, nothing within it,
  /// against the slide above it. With tilt, in proportion to how far the slip is off the band's middle.
  Hold HoldDrift(float aim, float stopOnceHeld = kInfinity) {
    Hold hold;
    float seen = Slip(), decided = 0;
    float settled = 0, sum = 0, squares = 0;  // of the slip, over the seconds held once settled
    for (float t = 0; t < kHeldSeconds; t += m_driver.FrameSeconds()) {
      if (t >= decided) {
        decided += kLook;
        if (m_steering == Steering::Tilt) {
          Tilt((aim - seen) * kTiltPerDegree);
        } else {
          Steer(seen < aim - kBandHalfWidth ? 1 : seen > aim + kBandHalfWidth ? -1 : 0);
        }
        seen = Slip();
      }
      m_driver.RunFrame();
      const float slip = Slip();
      if (t > stopOnceHeld && std::abs(slip - aim) < kBandHalfWidth) break;
      if (slip >= kLowestSlip && slip <= kHighestSlip && KmH() > kLowestKmH) {
        hold.seconds += m_driver.FrameSeconds();
        hold.meanKmH += KmH() * m_driver.FrameSeconds();
        if (t > kSettled) {
          settled += m_driver.FrameSeconds();
          sum += slip * m_driver.FrameSeconds();
          squares += Square(slip) * m_driver.FrameSeconds();
        }
      }
    }
    hold.meanKmH /= std::max(hold.seconds, 1e-3f);
    if (settled > 0) hold.spread = std::sqrt(std::max(0.f, squares / settled - Square(sum / settled)));
    return hold;
  }

  /// The seconds until the slip meets the condition, or infinity.
  float SecondsUntil(const std::function<bool(float slip)>& condition) {
    for (float t = 0; t < kAnswerSeconds; t += m_driver.FrameSeconds()) {
      m_driver.RunFrame();
      if (condition(Slip())) return t;
    }
    return kInfinity;
  }

 private:
  /// Holds a finger on the button of that side, if any, having lifted the other.
  void Touch(int side) {
    const char* button = side > 0 ? "SteerRight" : side < 0 ? "SteerLeft" : nullptr;
    if (m_touched == button) return;
    if (m_touched) m_driver.FingerUp(kSteeringFinger, m_driver.MiddleOf(m_touched));
    if (button) m_driver.FingerDown(kSteeringFinger, m_driver.MiddleOf(button));
    m_touched = button;
  }

  bool StandsAtStart() const {
    const Vec3 position = m_driver.PlayerVehicle()->position;
    return std::abs(position.x) < 0.5f && std::abs(position.z) < 0.5f && KmH() < 1;
  }

  static constexpr int kSteeringFinger = 1;

  Driver& m_driver;
  Steering m_steering = Steering::Keys;
  const char* m_touched = nullptr;  // the steering button under the finger
};

/// Round a bend at a steady speed with the phone tilted a third of the way: the body's slip, in degrees.
float GripSlip(Drifter& drifter, Driver& driver) {
  drifter.Restart(Steering::Tilt);
  drifter.Gas(true);
  for (int frame = 0; frame < 20 * kFps && drifter.KmH() < kGripKmH; ++frame) driver.RunFrame();
  float slip = 0;
  for (float t = 0; t < 2 * kGripSeconds; t += driver.FrameSeconds()) {
    drifter.Tilt(kGripSteering);
    drifter.Gas(drifter.KmH() < kGripKmH);
    driver.RunFrame();
    if (t > kGripSeconds) slip = std::max(slip, std::abs(drifter.Slip()));
  }
  return slip;
}

struct Figures {
  Drifter::Hold keys, buttons, tilt;
  float letGo = 0;      // seconds from a held drift to straight, at full throttle with the steering let go
  float caught = 0;     // the same, countersteering
  float liftedOff = 0;  // the same, off the throttle
  float gripSlip = 0;   // degrees
  float spins = 0;      // seconds until the steering held into the turn spins the car at full throttle
};

/// The best of the bands, since a player finds the angle that suits a car.
Drifter::Hold BestHold(Drifter& drifter, Steering steering) {
  Drifter::Hold best;
  for (const float aim : kBands) {
    drifter.Restart(steering);
    drifter.EnterRightHandDrift();
    const Drifter::Hold hold = drifter.HoldDrift(aim);
    if (hold.seconds > best.seconds) best = hold;
  }
  return best;
}

/// From a drift held for a few seconds, the time that an answer takes to straighten the car.
float Straightens(Drifter& drifter, const std::function<void()>& answer) {
  drifter.Restart();
  drifter.EnterRightHandDrift();
  drifter.HoldDrift(kBands[1], kSettled);
  answer();
  return drifter.SecondsUntil([](float slip) { return std::abs(slip) < kStraight; });
}

Figures Measure(Driver& driver) {
  Drifter drifter(driver);
  Figures figures;
  figures.keys = BestHold(drifter, Steering::Keys);
  figures.buttons = BestHold(drifter, Steering::Buttons);
  figures.letGo = Straightens(drifter, [&] { drifter.Steer(0); });
  figures.caught = Straightens(drifter, [&] { drifter.Steer(-1); });
  figures.liftedOff = Straightens(drifter, [&] {
    drifter.Steer(0);
    drifter.Gas(false);
  });
  drifter.Restart();
  drifter.EnterRightHandDrift();
  figures.spins = drifter.SecondsUntil([](float slip) { return std::abs(slip) > kSpun; });
  figures.tilt = BestHold(drifter, Steering::Tilt);
  figures.gripSlip = GripSlip(drifter, driver);
  drifter.LetGo();
  return figures;
}

void ChooseCar(Driver& driver, const std::string& name) {
  driver.Tap("Car");
  driver.Wait(0.2f);
  driver.Tap(name);
  driver.Wait(1);
}

std::string Seconds(float seconds) { return std::isfinite(seconds) ? Concat(RoundToInt(seconds * 10) / 10.f) : "-"; }

}  // namespace

int RunDrift() {
  std::printf(
      "From a %g km/h handbrake entry, full throttle, a driver that looks every %g s and acts on what it saw.\n",
      kEntryKmH, kLook);
  std::printf(
      "Held: seconds of %g within %g-%g deg of slip above %g km/h, steering with the keys, a finger on the steering\n"
      "buttons and tilt; then how much the slip wavers once settled (+-, its standard deviation in degrees).\n",
      kHeldSeconds, kLowestSlip, kHighestSlip, kLowestKmH);
  std::printf(
      "Then the seconds to below %g deg: steering let go, countersteered, lifted off; and until the steering\n"
      "held into the turn spins the car past %g deg (- is never, in %g s). Grip: the most slip, in degrees, in a\n"
      "bend at %g km/h with the phone tilted %g of the way.\n\n",
      kStraight, kSpun, kAnswerSeconds, kGripKmH, kGripSteering);
  std::printf("| %-12s | %4s | %4s | %4s | %7s | %4s | %4s | %6s | %6s | %6s | %5s | %4s |\n", "car", "keys", "+-",
              "km/h", "buttons", "tilt", "+-", "let go", "caught", "lifted", "spins", "grip");
  std::printf(
      "|--------------|------|------|------|---------|------|------|--------|--------|--------|-------|------|\n");
  Driver driver("TestPad", {.fps = kFps});
  driver.Wait(2);
  for (const std::string& name : dev::CarNames()) {
    ChooseCar(driver, name);
    const Figures figures = Measure(driver);
    std::printf("| %-12s | %4.1f | %4.1f | %4.0f | %7.1f | %4.1f | %4.1f | %6s | %6s | %6s | %5s | %4.1f |\n",
                name.c_str(), figures.keys.seconds, figures.keys.spread, figures.keys.meanKmH, figures.buttons.seconds,
                figures.tilt.seconds, figures.tilt.spread, Seconds(figures.letGo).c_str(),
                Seconds(figures.caught).c_str(), Seconds(figures.liftedOff).c_str(), Seconds(figures.spins).c_str(),
                figures.gripSlip);
    std::fflush(stdout);
  }
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace cs
