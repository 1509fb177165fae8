/*
 * Puts one computer-driven mission car on a bare yard and checks how it follows a route, chases,
 * catches up, is wrecked, steers round a barrier and gets away from a wall. Each case hands Enter
 * a Yard, whose function adds the obstacles and sets the car's fields while the scene is built.
 * The test then waits on the car's own state, such as its speed, lap and direction. Where the
 * player's car is needed, a plain object tagged Player takes its place.
 */
#include "content/dev/proving_ground.h"
#include "content/kinds/mission_cars.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/actors/simple_car_physic.h"
#include "game/vehicle/ai/ai_waypoints_container.h"
#include "tests/play/player.h"

namespace cs {
namespace {

/// The yard the mission car drives in, with what a case adds to it. The mission is under way from the start.
struct Yard {
  // Also the name the scene is registered under, so each case has one of its own.
  const char* name;
  // Runs after Enter has set the car's waitBegin to 0, and so may overrule it, as the ramming case
  // does.
  std::function<void(SceneObject& ground, AICarController& car)> furnish;
};

/// A mission car at the origin heading +Z, on a 200 m yard.
Ref<AICarController> Enter(std::optional<Player>& player, const Yard& yard) {
  // The player lives in the caller's optional, so the scene outlasts this call. The yard is copied
  // into both lambdas because the callers pass a temporary, while the registered build function
  // has to stay usable.
  player.emplace(yard.name, DriverOptions{.setUp = [yard] {
                   Scenes::Register({.name = yard.name, .build = [yard] {
                                       SceneObject& ground = dev::BuildProvingGround({-100, -100, 200, 200});
                                       AICarController& car = kinds::AddMissionCar(ground, "AI", {}, cars::Kind::Saloon,
                                                                                   cars::PaintName::Teal);
                                       car.waitBegin = 0;
                                       yard.furnish(ground, car);
                                       Config::Step = Config::stepInGame;
                                     }});
                 }});
  return FindOfType<AICarController>();
}

/// Four corners of a 100 m square round the middle of the yard, clockwise from the start.
Quorv1_AIWaypointsContainer& Square(SceneObject& ground) {
  // The sides run 100 m along z and 60 m along x, inside the yard's edges at 100 m from the
  // middle. The car starts halfway along the side that leads to the first corner, with 50 m
  // straight ahead of it.
  const Vec3 corners[] = {{0, 0, 50}, {60, 0, 50}, {60, 0, -50}, {0, 0, -50}};
  return kinds::AddRoute(ground, corners);
}

TEST(MissionAiCar, LapsItsRouteAndStopsAtTheEnd) {
  std::optional<Player> player;
  const Ref<AICarController> car = Enter(player, {"Mission Car Route", [](SceneObject& ground, AICarController& car) {
                                                    car.waypointsContainer = Square(ground);
                                                    car.nbLap = 2;
                                                    car.originalMaxSpeed = 50;
                                                    car.nextWaypointPassRadius = 8;
                                                  }});
  ASSERT_TRUE(car);
  float fastest = 0;
  ASSERT_TRUE(player->WaitUntil(
      [&] {
        // The peak is gathered while waiting, since the speed at the finish alone would not show
        // it.
        fastest = std::max(fastest, car->Speed);
        return car->IsFinnished;
      },
      120))
      << "lap " << car->lap << ", waypoint " << car->currentWaypoint;
  EXPECT_EQ(car->lap, 2);
  EXPECT_FALSE(car->IsCrashed);
  EXPECT_GT(fastest, 35.f);
  // Leaves 3 of slack over the originalMaxSpeed of 50 set for this case.
  EXPECT_LT(fastest, 53.f) << "over its top speed";
  EXPECT_TRUE(player->WaitUntil([&] { return car->Speed < 1; }, 15)) << "braking once finished";
}

TEST(MissionAiCar, ChasesThePlayersCarFromBehindItsBack) {
  std::optional<Player> player;
  const Ref<AICarController> car = Enter(player, {"Mission Car Chase", [](SceneObject& ground, AICarController& car) {
                                                    // Behind the car, which heads +Z, and 40 m to its
                                                    // side, about 72 m off in all, so the car has to
                                                    // turn round to reach it. Nothing moves the quarry.
                                                    SceneObject& quarry = ground.AddChild("Quarry", {-40, 0, -60});
                                                    quarry.SetTag("Player");
                                                    quarry.Add<BoxCollider>(Vec3{2, 1.4f, 4.4f}, Vec3{0, 0.7f, 0});
                                                    car._AIType = AICarController::AIType::ChasePlayer;
                                                    car.targetChase = quarry;
                                                    car.originalMaxSpeed = 60;
                                                  }});
  ASSERT_TRUE(car);
  const Ref<SceneObject> quarry = FindObject("Quarry");
  EXPECT_TRUE(player->WaitUntil([&] { return Distance(car->Object().Position(), quarry->Position()) < 6; }, 30));
  EXPECT_FALSE(car->IsCrashed);
}

// Far behind, it passes through the world at half as fast again; near, it is solid on its own layer at its own speed.
TEST(MissionAiCar, CatchesUpThroughTheWorldAndIsSolidAgainOnceNear) {
  std::optional<Player> player;
  const Ref<AICarController> car =
      Enter(player, {"Mission Car Catch-up", [](SceneObject& ground, AICarController& car) {
                       // At 100 m it is well outside the 70 m within which the car turns solid, so
                       // the catch-up can begin straight away.
                       SceneObject& quarry = ground.AddChild("Quarry", {0, 0, -100});
                       quarry.SetTag("Player");
                       car._AIType = AICarController::AIType::ChasePlayer;
                       car.targetChase = quarry;
                       car.canTroughObject = true;
                     }});
  ASSERT_TRUE(car);
  const SceneObject& body = car->Object();
  ASSERT_TRUE(player->WaitUntil([&] { return car->IsTransparent; }, 2));
  EXPECT_EQ(body.Layer(), Layer::Ghost);
  // This case sets no top speed: 100 is what the car comes with, and 150 is half as much again.
  EXPECT_EQ(car->currentMaxSpeed, 150);
  // The car was entered heading +Z, so a forward z close to -1 means a half turn, already made
  // when it goes transparent.
  EXPECT_LT(body.Forward().z, -0.99f) << "turned to face its quarry";
  // With the quarry at z = -100 the point aimed at is z = -97, so the car should turn solid near z
  // = -27.
  ASSERT_TRUE(player->WaitUntil([&] { return !car->IsTransparent; }, 20));
  // It aims 3 m ahead of its quarry, and is solid again within 70 m of that point.
  EXPECT_NEAR(Distance(body.Position(), FindObject("Quarry")->Position()), 73.f, 2.f);
  EXPECT_EQ(body.Layer(), Layer::Load);
  EXPECT_EQ(car->currentMaxSpeed, 100);
}

// A car that can crash is wrecked by a ram faster than its limit, in m/s, and shrugs off a nudge.
TEST(MissionAiCar, IsWreckedByAHardRamButNotByANudge) {
  struct Case {
    const char* name;
    float closing;  // m/s
    bool wrecked;
  };
  for (const Case& one : {Case{"Mission Car Nudge", 6, false}, Case{"Mission Car Ram", 16, true}}) {
    std::optional<Player> player;
    const Ref<AICarController> car = Enter(player, {one.name, [](SceneObject& ground, AICarController& car) {
                                                      SceneObject& rammer = ground.AddChild("Rammer", {0, 0.9f, 6});
                                                      rammer.SetTag("Player");
                                                      rammer.Add<BoxCollider>(Vec3{2, 1.4f, 4.4f});
                                                      rammer.Add<Body>().mass = 1200;
                                                      const Vec3 ahead[] = {{0, 0, 150}};
                                                      car.waypointsContainer = kinds::AddRoute(ground, ahead);
                                                      // Replaces the 0 from Enter: with the car standing
                                                      // still, the closing speed is the rammer's alone.
                                                      car.waitBegin = 10;  // it stands and waits
                                                      car.carCanCrash = true;
                                                    }});
    ASSERT_TRUE(car);
    // The car has to have come down and settled before the rammer is set off, or the drop would
    // mix with the blow.
    ASSERT_TRUE(player->WaitUntil([&] { return car->Object().Position().y < 1; }, 5)) << "dropped onto the yard";
    player->Wait(1);
    const Ref<SceneObject> rammer = FindObject("Rammer");
    // The rammer waits at z = 6 and the car stands at the origin, so a negative z sends it at the
    // car.
    rammer->Get<Body>()->SetVelocity({0, 0, -one.closing});
    // The condition never comes true, so the wait runs its full 3 seconds and its result says
    // nothing. It is there to catch the closest approach on the way.
    float nearest = INFINITY;
    (void)player->WaitUntil(
        [&] {
          nearest = std::min(nearest, Distance(rammer->Position(), car->Object().Position()));
          return false;
        },
        3);
    // Without this the nudge would also pass if the rammer never arrived. They start about 6 m
    // apart.
    EXPECT_LT(nearest, 5.f) << one.name << ": they met";
    EXPECT_EQ(car->IsCrashed, one.wrecked) << one.name;
  }
}

TEST(MissionAiCar, SteersRoundABarrierOnItsRoute) {
  std::optional<Player> player;
  const Ref<AICarController> car = Enter(player, {"Mission Car Barrier", [](SceneObject& ground, AICarController& car) {
                                                    // A little to the left of the line, so that the rays see more of it
                                                    // there.
                                                    dev::AddWall(ground, "Barrier", {-4, 0, 45}, {2, 0, 45});
                                                    FindObject("Barrier")->SetLayer(Layer::Wall);
                                                    const Vec3 straight[] = {{0, 0, 90}, {0, 0, -90}};
                                                    car.waypointsContainer = kinds::AddRoute(ground, straight);
                                                    car.originalMaxSpeed = 40;
                                                    car.nextWaypointPassRadius = 8;
                                                  }});
  ASSERT_TRUE(car);
  bool sawIt = false;
  float widest = 0;
  ASSERT_TRUE(player->WaitUntil(
      [&] {
        // Gathered with |= because the rays may take over for a moment only, long before the wait
        // ends.
        sawIt |= car->ignoreWaypointNow;
        // Counts the swing to the side only up to z = 47, just behind the barrier at 45; what the
        // car does farther on does not matter.
        if (car->Object().Position().z < 47) widest = std::max(widest, car->Object().Position().x);
        return car->Object().Position().z > 55;
      },
      30))
      << "past the barrier";
  EXPECT_TRUE(sawIt) << "the rays took the wheel";
  // The barrier spans x = -4 to x = 2, so going past 2.5 means the car swung clear of the end at
  // 2.
  EXPECT_GT(widest, 2.5f) << "by the barrier's nearer end";
  EXPECT_EQ(car->Get<SimpleCarPhysic>()->direction, 1) << "never stuck";
}

TEST(MissionAiCar, BacksOffAWallItIsStuckAgainstAndDrivesOn) {
  std::optional<Player> player;
  const Ref<AICarController> car = Enter(player, {"Mission Car Wall", [](SceneObject& ground, AICarController& car) {
                                                    // Spans 180 m of the 200 m yard, with the only
                                                    // waypoint behind it, so driving straight on leads
                                                    // into the wall.
                                                    dev::AddWall(ground, "Wall", {-90, 0, 14}, {90, 0, 14});
                                                    const Vec3 beyond[] = {{0, 0, 80}};
                                                    car.waypointsContainer = kinds::AddRoute(ground, beyond);
                                                    // With avoidance on, the car might steer away and
                                                    // never get stuck.
                                                    car.AvoidObject = false;
                                                  }});
  ASSERT_TRUE(car);
  const SimpleCarPhysic& body = *car->Get<SimpleCarPhysic>();
  // Seen moving first, so that the reversing that follows comes from the wall and not from a car
  // that never set off.
  ASSERT_TRUE(player->WaitUntil([&] { return car->Speed > 15; }, 10)) << "under way";
  ASSERT_TRUE(player->WaitUntil([&] { return body.direction == -1; }, 15)) << "reversing";
  // Taken at the moment it changes to reverse. The car faces +Z, so backing off makes z smaller.
  const float atWall = car->Object().Position().z;
  EXPECT_TRUE(player->WaitUntil([&] { return car->Object().Position().z < atWall - 2; }, 4)) << "backing off";
  EXPECT_TRUE(player->WaitUntil([&] { return body.direction == 1; }, 5)) << "forward again";
  EXPECT_TRUE(player->WaitUntil([&] { return car->Speed > 5; }, 5)) << "driving on";
  EXPECT_FALSE(car->IsCrashed);
  // Still upright: the value is 1 on level wheels and falls towards 0 as the car tips on its side.
  EXPECT_GT(car->Object().Up().y, 0.9f);
}

}  // namespace
}  // namespace cs
