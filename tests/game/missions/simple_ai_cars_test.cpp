#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "game/core/config.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/simple_car_physic.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

using SimpleAiCars = EngineTest;

TEST_F(SimpleAiCars, TheEngineNoteShiftsToTheGearThatKeepsItInRange) {
  struct Case {
    float speed;
    int gear, shifted;
    float rpm, pitch;
  };
  // 20 m/s in third is 4000 rpm: fourth would be exactly 3000, which is not under the top, so fifth. The pitch of
  // that frame still follows 4000, capped.
  for (const Case& one : {Case{20, 2, 4, 4000, 2}, Case{5, 4, 1, 500, 0.9167f}, Case{10, 1, 1, 2500, 1.5833f},
                          Case{50, 0, 0, 17500, 2}, Case{1, 0, 0, 350, 0.8667f}}) {
    SceneObject& object = SceneObject::Create("Car");
    auto& engineNote = object.Add<AudioSource>();
    auto& car = object.Add<SimpleCarPhysic>();
    car.speed = one.speed;
    car.CurrentGear = one.gear;
    car.UpdateEngine();
    EXPECT_EQ(car.EngineRPM, one.rpm) << one.speed;
    EXPECT_EQ(car.CurrentGear, one.shifted) << one.speed;
    EXPECT_NEAR(engineNote.pitch, one.pitch, 1e-4) << one.speed;
  }
}

// The time a route car spends standing adds up over its whole run: 1 s three times and 1.5 s once is more than 4 s.
TEST_F(SimpleAiCars, ARouteCarThatKeepsStoppingIsStuckOnceItHasStoodFourSecondsInAll) {
  Config::Step = Config::stepInGame;
  SceneObject& object = SceneObject::Create("AICar", {0, 0, 0});
  auto& body = object.Add<Body>();
  body.useGravity = false;
  object.Add<AIMoveToPoint>();
  auto& car = object.Add<AIMain>();
  RunFrames(1);
  for (int stop = 0; stop < 3; ++stop) {
    body.SetVelocity({});
    RunFor(1);
    body.SetVelocity(object.Forward() * 5.f);
    RunFor(1);
  }
  EXPECT_FALSE(car.isFinnish) << "3 s standing";
  body.SetVelocity({});
  RunFor(1.5f);
  EXPECT_TRUE(car.isFinnish);
  EXPECT_TRUE(car.inOUT) << "destroyed, not arrived";
  Config::Step = Config::stepRotation;
}

TEST_F(SimpleAiCars, ACheckpointWithoutCandidatesLeadsToTheOrigin) {
  auto& check = SceneObject::Create("Check", {40, 0, 40}).Add<AIChecks>();
  EXPECT_EQ(check.getGoal(1, {10, 0, 10}), Vec3{});
}

}  // namespace
}  // namespace cs
