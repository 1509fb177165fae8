/*
 * Drives the traffic with a player in the scene and watches how the cars behave around them. Start
 * makes the player and then the spawner, and the tests steer both while the simulation runs. One
 * test samples all cars over the island's lanes for a long time, and the others follow a single
 * car on a straight lane as it switches between its imposter and real forms, waits, crashes and is
 * renewed.
 */
#include "content/traffic/traffic.h"

#include "content/world/world.h"
#include "engine/render/particles.h"
#include "engine/scene/scenes.h"
#include "game/core/helpers/cos_sin_fast.h"
#include "game/missions/actors/ts_simple_car.h"
#include "packages/traffic/traffic_ai.h"
#include "packages/traffic/traffic_spawner.h"
#include "tests/engine/physics/physics_test.h"

namespace cs {
namespace {

/// The worst that was seen of the cars' driving.
struct DrivingRecord {
  // Expects the seconds since the previous call, and adds them once for every car.
  void Watch(const std::vector<TrafficAI*>& cars, float seconds) {
    for (const TrafficAI* car : cars) {
      float& wait = waits[car->id];
      // The wait grows while a car is slower than 0.5 and starts again from zero once it moves.
      // Three slow looks of 0.2 leave 0.6 in longestWait even after the car has driven on.
      wait = car->Get<TSSimpleCar>()->mySpeed < 0.5f ? wait + seconds : 0;
      longestWait = std::max(longestWait, wait);
      stray = std::max(stray, car->Stray());
      (car->IsClose() ? realSeconds : imposterSeconds) += seconds;
      for (const TrafficAI* other : cars) {
        // Measured between the cars' positions, not their bumpers, so the limit has to allow for
        // their length.
        if (other != car) gap = std::min(gap, Distance(car->Object().Position(), other->Object().Position()));
      }
    }
  }

  float stray = 0, longestWait = 0, gap = kInfinity;
  float realSeconds = 0, imposterSeconds = 0;
  std::map<int, float> waits;
};

class Traffic : public PhysicsTest {
 protected:
  void Start(const TrafficLanes& lanes, Vec3 playerPosition) {
    CosSinFast::InitTab();
    player = SceneObject::Create("Player", playerPosition).SetTag("Player");
    Scenes::Build([&] { spawner = AddTraffic(lanes).Get<TrafficSpawner>(); });
  }

  /// A straight lane along +Z, and one car that comes up it towards the origin.
  TSSimpleCar& StartOneCar(Vec3 playerPosition) {
    Floor().Object().SetLayer(Layer::World);
    Start({{.points = {{0, 0, -100}, {0, 0, 900}}}}, playerPosition);
    // The spawner needs frames to bring out its car. Without one, at() below throws instead of
    // returning a bad reference.
    RunFrames(2);
    return *spawner->Cars().at(0)->Get<TSSimpleCar>();
  }

  Ref<SceneObject> player;
  Ref<TrafficSpawner> spawner;
};

TEST_F(Traffic, KeepsToTheIslandsLanesForTenMinutes) {
  const world::Layout& island = world::Island();
  Start(island.Lanes(), {});
  Scenes::Build(world::BuildIsland);

  // The player hovers over one junction after another. In the second half every car is real, and there are more.
  DrivingRecord record;
  for (int visit = 0; visit < 40; ++visit) {
    // Steps of 7 through the list make successive visits skip between junctions rather than take
    // them in order.
    player->SetPosition(island.junctions[visit * 7 % island.junctions.size()].position + 5.f * kUp);
    spawner->closeRange = visit < 20 ? 20 : 300;
    spawner->carCount = visit < 20 ? 7 : 12;
    // 75 looks of 0.2 seconds make 15 seconds a visit, and 40 visits make the ten minutes.
    for (int look = 0; look < 75; ++look) {
      RunFor(0.2f);
      record.Watch(spawner->Cars(), 0.2f);
    }
  }
  EXPECT_LT(record.stray, 1.2f);
  EXPECT_LT(record.longestWait, 20);
  EXPECT_GT(record.gap, 2.5f);
  // Each half lasts 300 seconds, so this asks for the equivalent of five cars throughout one half.
  // It guards against a run that passes because hardly any car was there.
  EXPECT_GT(record.imposterSeconds, 300 * 5);
  EXPECT_GT(record.realSeconds, 300 * 5);
}

TEST_F(Traffic, TurnsRealNearThePlayerWaitsBehindThemAndDrivesOn) {
  TSSimpleCar& car = StartOneCar({});
  EXPECT_TRUE(car.superSimplePhysics && car.ImposterCar->IsActive() && !car.RealCar->IsActive());
  RunFor(15);
  EXPECT_FALSE(car.superSimplePhysics || car.Get<Body>()->kinematic || car.ImposterCar->IsActive());
  // The player stands at the origin, so the car must have stopped between 10 and 5 short of them.
  EXPECT_NEAR(car.Object().Position().z, -7.5f, 2.5f);
  EXPECT_LT(car.mySpeed, 0.1f);

  // Six to the side clears the lane. The car then leaves the player's range, turns back into an
  // imposter and holds its cruising speed exactly.
  player->SetPosition({6, 0, 0});
  RunFor(12);
  EXPECT_TRUE(car.superSimplePhysics);
  EXPECT_EQ(car.mySpeed, 13);
  EXPECT_NEAR(car.Object().Position().y, 0, 0.01f);
}

TEST_F(Traffic, CrashesWhenRammedButNotWhenNudged) {
  TSSimpleCar& car = StartOneCar({});
  Body& body = player->Add<Body>();
  body.mass = 1350;
  player->Add<BoxCollider>(Vec3(1.8f, 1, 4.3f), Vec3(0, 0.5f, 0));
  RunFor(15);
  const float parked = car.Object().Position().z;
  body.SetVelocity({0, 0, -9});
  RunFor(2);
  // Shows that the nudge did reach the car, or the check after it would prove nothing.
  EXPECT_LT(car.Object().Position().z, parked - 0.1f);
  EXPECT_FALSE(car.crashed);

  // Backs the player off to give the faster ram a run-up.
  player->Translate({0, 0, 3});
  body.SetVelocity({0, 0, -25});
  RunFor(4);
  EXPECT_TRUE(car.crashed && car.crashedSmokes->IsPlaying());
  player->SetPosition({60, 0, 0});
  RunFor(5);
  // The lane is free again, but a crashed car must not drive on.
  EXPECT_LT(car.mySpeed, 0.1f);

  // Switching the spawner off and on renews the same car object, so the reference stays usable.
  spawner->Object().SetActive(false);
  spawner->Object().SetActive(true);
  RunFor(1);
  EXPECT_FALSE(car.crashed || car.crashedSmokes->Object().IsActive());
}

}  // namespace
}  // namespace cs
