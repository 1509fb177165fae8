#include "content/traffic/traffic.h"

#include "content/world/world.h"
#include "engine/render/particles.h"
#include "game/core/helpers/cos_sin_fast.h"
#include "game/missions/actors/ts_simple_car.h"
#include "packages/traffic/traffic_ai.h"
#include "packages/traffic/traffic_spawner.h"
#include "engine/scene/scenes.h"
#include "tests/engine/physics/physics_test.h"

namespace cs {
namespace {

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
    RunFrames(2);
    return *spawner->Cars().at(0)->Get<TSSimpleCar>();
  }

  Ref<SceneObject> player;
  Ref<TrafficSpawner> spawner;
};

TEST_F(Traffic, KeepsToTheIslandsLanesForTenMinutes) {
  const world::Layout& island = world::Island();
  auto mesh = std::make_shared<Mesh>(); //TMP
  for (auto& lane : island.Lanes()) for (size_t i=0;i<lane.points.size();i+=1) { //TMP
    auto m = std::make_shared<Mesh>(); float r = (i==0||i+1==lane.points.size())?24:4; int n=r; //TMP
    for(int z=0;z<=n;z++)for(int x=0;x<=n;x++){Vec3 p=lane.points[i]+Vec3(2*x-r,0,2*z-r);p.y=island.RoadLevel({p.x,p.z});m->positions.push_back(p); //TMP
      unsigned k=z*(n+1)+x,R=n+1; if(x<n&&z<n)m->indices.insert(m->indices.end(),{k,k+R,k+1,k+1,k+R,k+R+1});} //TMP
    SceneObject::Create("R").SetLayer(9).Add<MeshCollider>(m);} //TMP
  Start(island.Lanes(), island.cityCentre);

  struct Record {
    float stray = 0, standing = 0;
  } worst;
  std::map<int, float> standing;
  float nearestPair = kInfinity;
  int carSeconds = 0, realSeconds = 0;
  for (int second = 0; second < 600; ++second) {
    // The player hovers over one junction after another, then over the city with every car real.
    const Vec3 place = second < 450 ? island.junctions[second / 10 * 7 % island.junctions.size()].position : island.cityCentre;
    player->SetPosition(place + 5.f * kUp);
    spawner->closeRange = second < 300 ? 20 : 300;
    for (int look = 0; look < 5; ++look) {
      RunFor(0.2f);
      for (const TrafficAI* car : spawner->Cars()) {
        standing[car->id] = car->Get<TSSimpleCar>()->mySpeed < 0.5f ? standing[car->id] + 0.2f : 0;
        worst = {std::max(worst.stray, car->Stray()), std::max(worst.standing, standing[car->id])};
        for (const TrafficAI* other : spawner->Cars()) {
          if (other != car) nearestPair = std::min(nearestPair, Distance(car->Object().Position(), other->Object().Position()));
        }
      }
    }
    carSeconds += int(spawner->Cars().size());
    realSeconds += int(std::ranges::count_if(spawner->Cars(), &TrafficAI::IsClose));
    if (second%100==99) printf("%d stray %f stand %f near %f cars %d real %d\n",second,worst.stray,worst.standing,nearestPair,carSeconds,realSeconds); //TMP
  }
  EXPECT_LT(worst.stray, 1.2f);
  EXPECT_LT(worst.standing, 20);
  EXPECT_GT(nearestPair, 2.5f);
  EXPECT_GT(carSeconds, 600 * 5);
  EXPECT_GT(realSeconds, 300 * 5);
}

TEST_F(Traffic, TurnsRealNearThePlayerWaitsBehindThemAndDrivesOn) {
  TSSimpleCar& car = StartOneCar({});
  EXPECT_TRUE(car.superSimplePhysics && car.ImposterCar->IsActive() && !car.RealCar->IsActive());
  RunFor(15);
  EXPECT_FALSE(car.superSimplePhysics || car.Get<Body>()->kinematic || car.ImposterCar->IsActive());
  EXPECT_NEAR(car.Object().Position().z, -7.5f, 2.5f);
  EXPECT_LT(car.mySpeed, 0.1f);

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
  EXPECT_LT(car.Object().Position().z, parked - 0.1f);
  EXPECT_FALSE(car.crashed);

  body.SetVelocity({0, 0, -25});
  RunFor(4);
  EXPECT_TRUE(car.crashed && car.crashedSmokes->IsPlaying());
  player->SetPosition({60, 0, 0});
  RunFor(5);
  EXPECT_LT(car.mySpeed, 0.1f);

  spawner->Object().SetActive(false);
  spawner->Object().SetActive(true);
  RunFor(1);
  EXPECT_FALSE(car.crashed || car.crashedSmokes->Object().IsActive());
}

}  // namespace
}  // namespace cs
