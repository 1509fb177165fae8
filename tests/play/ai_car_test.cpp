/*
 * Watches a car that drives itself, first round a circuit with a brake zone and then against a
 * wall. No key is pressed: the tests only run frames and read the controllers. The wall's scene is
 * built here and has to be registered in the player's set-up, before the player opens it by name.
 */
#include "content/dev/proving_ground.h"
#include "content/vehicle/drivable_car.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/vehicle/ai/ai_car_controller.h"
#include "game/vehicle/ai/ai_waypoints_container.h"
#include "game/vehicle/car_controller.h"
#include "tests/play/player.h"

namespace cs {
namespace {

float KmH(SceneObject& car) { return car.Get<Quorv1_CarControllerV3>()->speed; }

TEST(AiCar, LapsTheCircuitAndSlowsInTheBrakeZone) {
  Player player("TestPad");
  const Ref<SceneObject> car = FindObject("AI Car");
  ASSERT_TRUE(car);
  const auto& driver = *car->Get<Quorv1_AICarController>();
  int frames = 0;
  // Starting from infinity makes the last check fail if the car never spent more than a second in
  // a brake zone.
  float fastest = 0, slowestEnd = kInfinity, inZone = 0, zoneEnd = 0;
  // The cap of 10800 frames ends the loop for a car that gets stuck, and the lap count then fails.
  while (driver.lap < 2 && frames++ < 240 * 45) {
    player.RunFrame();
    if (driver.inBrakeZone) {
      inZone += player.FrameSeconds();
      // Overwritten in each frame of the zone, so on leaving it holds the last speed inside.
      zoneEnd = KmH(*car);
    } else {
      // A stay of a second or less is passed over, as when the car only clips the zone's edge.
      if (inZone > 1) slowestEnd = std::min(slowestEnd, zoneEnd);
      inZone = 0;
      fastest = std::max(fastest, KmH(*car));
    }
  }
  EXPECT_EQ(driver.lap, 2);
  EXPECT_GT(fastest, 55.f);
  EXPECT_LT(slowestEnd, 36.f) << "leaving the brake zone";
}

void BuildWallInTheWay() {
  SceneObject& ground = dev::BuildProvingGround({-100, -100, 200, 200});
  // The wall crosses the straight way to the waypoint at z 80 and reaches 60 to either side, so
  // driving on cannot succeed.
  dev::AddWall(ground, "Wall", {-60, 0, 12}, {60, 0, 12});
  SceneObject& route = SceneObject::Create("Route");
  route.Add<Quorv1_AIWaypointsContainer>().waypoints = {route.AddChild("Waypoint", {0, 0, 80})};
  SceneObject& car = SceneObject::Create("AI Car");
  BuildDrivableCar(car, 3, {.aiDriven = true});
  car.Add<Quorv1_AICarController>();
}

TEST(AiCar, BacksAwayFromAWallAndTriesAgain) {
  Player player("Wall In The Way",
                {.setUp = [] { Scenes::Register({.name = "Wall In The Way", .build = BuildWallInTheWay}); }});
  const Ref<SceneObject> car = FindObject("AI Car");
  ASSERT_TRUE(car);
  const auto& controller = *car->Get<Quorv1_CarControllerV3>();
  ASSERT_TRUE(player.WaitUntil([&] { return controller.speed > 20; })) << "under way";
  // The wait for speed above has to come first, since a car that has not set off yet is also
  // slower than 3.
  ASSERT_TRUE(player.WaitUntil([&] { return controller.speed < 3; })) << "at the wall";
  const float atWall = car->Position().z;
  EXPECT_GT(atWall, 4.f);
  ASSERT_TRUE(player.WaitUntil([&] { return controller.ForwardSpeed() < -1; }, 6)) << "backing";
  EXPECT_TRUE(player.WaitUntil([&] { return car->Position().z < atWall - 2; }, 4));
  EXPECT_TRUE(player.WaitUntil([&] { return controller.ForwardSpeed() > 1; }, 6)) << "trying again";
  EXPECT_LT(car->Position().z, 12.f) << "through the wall";
  // An upward part above 0.9 means a lean of less than about 26 degrees.
  EXPECT_GT(car->Up().y, 0.9f);
}

}  // namespace
}  // namespace cs
