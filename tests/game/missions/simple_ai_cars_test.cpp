#include "engine/audio/audio.h"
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

}  // namespace
}  // namespace cs
