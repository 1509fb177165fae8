#include "engine/scene/find.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/input/ui_steering_wheel_controller.h"
#include "tests/play/player.h"

namespace cs {
namespace {

constexpr int kFinger = 1;
constexpr float kGrip = 100;  // pixels from the hub, on the rim

/// A point on the rim of the on-screen wheel, `degrees` clockwise from its top.
Vec2 OnRim(Vec2 hub, float degrees) {
  const float radians = degrees * kDegToRad;
  return hub + kGrip * Vec2(std::sin(radians), std::cos(radians));
}

/// Drags the finger that holds the wheel round its rim, a little each frame.
void DragRound(Player& player, Vec2 hub, float from, float to) {
  for (float angle = from; angle != to;) {
    angle = MoveTowards(angle, to, 15);
    player.FingerMove(kFinger, OnRim(hub, angle));
    player.RunFrame();
  }
}

// The wheel of the touch panel turns with a dragged finger, steers the car that way, and centres itself when let go.
TEST(TouchDriving, TheWheelSteersTheCarAndCentresWhenLetGo) {
  Player player("TestPad");
  player.TapWhenReady("Steering");
  player.TapWhenReady("Wheel");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("SteeringWheel"); }));
  const auto& wheel = *FindOfType<Quorv1_UISteeringWheelController>();
  const auto& car = *FindPlayerDrivenCars().at(0);
  const Vec2 hub = player.MiddleOf("SteeringWheel");
  const float limit = wheel.steeringWheelMaximumsteerAngle;

  player.KeyDown(Key::Up);
  player.Wait(3);
  const float heading = player.Heading();
  player.FingerDown(kFinger, OnRim(hub, 0));
  player.RunFrame();
  DragRound(player, hub, 0, limit / 2);
  player.Wait(0.5f);
  EXPECT_NEAR(car.steerInput, 0.5f, 0.02f) << "half the wheel's travel";
  EXPECT_GT(Repeat(player.Heading() - heading, 360), 5.f) << "turns right";

  DragRound(player, hub, limit / 2, 170);
  EXPECT_FLOAT_EQ(wheel.steeringWheelAngle, limit) << "stops at its end";
  EXPECT_FLOAT_EQ(car.steerInput, 1);

  player.FingerUp(kFinger, OnRim(hub, 170));
  EXPECT_TRUE(player.WaitUntil([&] { return car.steerInput == 0; }, 1)) << "centres itself";
  EXPECT_EQ(wheel.steeringWheelAngle, 0);
  EXPECT_LT(AngleBetween(wheel.Object().LocalRotation(), Quat()), 0.01f) << "the picture is upright again";

  // A tap lets go of the wheel as a drag does.
  player.TapAt(hub + Vec2(kGrip, 0));
  player.RunFrame();
  EXPECT_FALSE(wheel.isSteeringWheelPressed());

  // Round and round the hub, inside its dead zone, does not turn it.
  player.FingerDown(kFinger, hub + Vec2(0, 4));
  for (const Vec2& spot : {Vec2(4, 0), Vec2(0, -4), Vec2(-4, 0), Vec2(0, 4)}) {
    player.FingerMove(kFinger, hub + spot);
    player.RunFrame();
  }
  EXPECT_EQ(wheel.steeringWheelAngle, 0);
  player.FingerUp(kFinger, hub + Vec2(0, 4));
}

}  // namespace
}  // namespace cs
