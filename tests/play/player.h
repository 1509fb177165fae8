#pragma once

#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"

namespace cs {

/// A base of Player, so that it watches from before the game starts until after it has quit.
struct WatchesErrors {
  ErrorWatch errors;
};

/// Someone playing the shipped game: the driver's controls, with patience and eyes. Any logged error that is not
/// taken from `errors` fails the test, and so does a tap on a control that is not there.
class Player : public WatchesErrors, public Driver {
 public:
  static constexpr float kPatience = 20;  // seconds

  explicit Player(std::string scene, DriverOptions options = {}) : Driver(std::move(scene), std::move(options)) {}

  /// Runs frames until the condition holds. A failure tells what is on the screen.
  [[nodiscard]] testing::AssertionResult WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
  [[nodiscard]] testing::AssertionResult WaitForScene(std::string_view scene, float seconds = kPatience);
  [[nodiscard]] testing::AssertionResult WaitToSee(std::string_view text, float seconds = kPatience);
  /// Waits for the control to take taps, and taps it.
  void TapWhenReady(std::string_view nameOrLabel, float seconds = kPatience);

  void Hold(Key key, float seconds);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

  /// Some text on the screen holds this one.
  [[nodiscard]] testing::AssertionResult Sees(std::string_view text) const;
  bool CanTap(std::string_view nameOrLabel) const { return FindControl(nameOrLabel).has_value(); }

  // Of the player's vehicle, which must exist.
  Vec3 Position() const { return PlayerVehicle().value().position; }
  Vec3 Velocity() const { return PlayerVehicle().value().velocity; }
  float Speed() const { return Length(Velocity()); }  // m/s
  float Heading() const { return PlayerVehicle().value().euler.y; }
  /// How fast the nose swings, in degrees a second, positive to the right.
  float YawRate() const;
  /// Degrees the vehicle must turn to face the point, positive to the right, seen from above.
  float TurnTo(Vec3 point) const;
  /// Metres to the point, seen from above.
  float FlatDistanceTo(Vec3 point) const { return Distance(Flat(point), Flat(Position())); }

  /// The scene, the mission's step, and the texts and controls on the screen.
  std::string DescribeScreen() const;

 private:
  bool Shows(std::string_view text) const;
};

}  // namespace cs
