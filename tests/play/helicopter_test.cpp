#include "tests/play/player.h"

namespace cs {
namespace {

constexpr float kSeaFromPad = -1300;  // z: well out to sea, south of the pad

/// A pilot with the keys that the sticks stand for.
class Pilot : public Player {
 public:
  explicit Pilot(std::string scene) : Player(std::move(scene)) { Wait(1); }

  void Climb(float seconds) { Hold(Key::W, seconds); }
  void Sink(float seconds) { Hold(Key::S, seconds); }
  void FlyForward(float seconds) { Hold(Key::Up, seconds); }
  void Brake(float seconds) { Hold(Key::Down, seconds); }
  /// Flies forward until the condition holds.
  [[nodiscard]] testing::AssertionResult FlyUntil(Key key, const std::function<bool()>& condition) {
    KeyDown(key);
    testing::AssertionResult reached = WaitUntil(condition, 90);
    KeyUp(key);
    return reached;
  }
  bool Whole() const { return VehicleObject()->FindChild("Tail")->IsActive(); }
  bool Rests() const { return Speed() < 0.5f; }
};

TEST(Helicopter, StartsTakesOffHoversFliesAndLands) {
  Pilot pilot("Helipad");
  const Vec3 pad = pilot.Position();
  pilot.FlyForward(1);
  EXPECT_LT(Distance(pilot.Position(), pad), 0.5f) << "it does not taxi";

  pilot.Climb(4);
  pilot.Wait(4);  // the climb carries it on a little
  const float hover = pilot.Position().y;
  EXPECT_GT(hover, pad.y + 8);
  pilot.Wait(4);
  EXPECT_NEAR(pilot.Position().y, hover, 1.5f) << "with the stick let go it hovers";
  EXPECT_LT(pilot.Speed(), 4);

  pilot.FlyForward(5);
  EXPECT_GT(pilot.Speed(), 20);
  EXPECT_GT(Distance(Flat(pilot.Position()), Flat(pad)), 60);
  pilot.Brake(3);
  pilot.Wait(3);
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Rests(); }));
  pilot.Wait(2);
  EXPECT_TRUE(pilot.Rests()) << "it stays landed";
  EXPECT_TRUE(pilot.Whole());

  pilot.Climb(3);
  EXPECT_GT(pilot.Position().y, pad.y + 5) << "and takes off again";
}

TEST(Helicopter, CrashesOnTheGroundAndIsRepaired) {
  Pilot pilot("Helipad");
  const Vec3 pad = pilot.Position();
  pilot.Climb(4);
  pilot.FlyForward(4);
  pilot.KeyDown(Key::Up);
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Sees("WIPED OUT"); }));
  pilot.KeyUp(Key::Up);
  EXPECT_FALSE(pilot.Whole()) << "its parts broke off";

  pilot.TapWhenReady("RESPAWN");
  pilot.Wait(2);
  EXPECT_TRUE(pilot.Whole());
  EXPECT_LT(Distance(Flat(pilot.Position()), Flat(pad)), 2) << "back on the pad";
  pilot.Climb(4);
  EXPECT_GT(pilot.Position().y, pad.y + 8) << "and it flies again";
}

TEST(Helicopter, FallingIntoTheSeaIsLost) {
  Pilot pilot("Helipad");
  pilot.Climb(5);
  ASSERT_TRUE(pilot.FlyUntil(Key::Up, [&] { return pilot.Position().z < kSeaFromPad; }));
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Sees("Don't fall in the water"); }));
  pilot.TapWhenReady("RESPAWN");
  pilot.Wait(2);
  EXPECT_TRUE(pilot.Whole());
}

TEST(OlderHelicopter, TakesOffFliesAndLands) {
  Pilot pilot("Helipad/Older");
  const Vec3 pad = pilot.Position();
  pilot.Climb(2);
  EXPECT_GT(pilot.Position().y, pad.y + 6);
  pilot.FlyForward(3);
  EXPECT_GT(Distance(Flat(pilot.Position()), Flat(pad)), 15);
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Rests(); }));
  pilot.Climb(2);
  EXPECT_GT(pilot.Position().y, pad.y + 6) << "and takes off again";
}

}  // namespace
}  // namespace cs
