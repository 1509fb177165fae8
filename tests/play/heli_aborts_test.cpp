#include <functional>

#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "tests/play/heli_pilot.h"

namespace cs {
namespace {

/// What a helicopter kind may change on the helicopter.
struct Tuning {
  float forward, backward, strafe, forceDrag;
  bool canCrash, forceStopEngine;

  explicit Tuning(const HelicopterController& heli)
      : forward(heli.FORWARD_MAXSPEED),
        backward(heli.BACKWARD_MAXSPEED),
        strafe(heli.STRAFE_MAXSPEED),
        forceDrag(heli.ForceDrag),
        canCrash(heli.CanCrash),
        forceStopEngine(heli.ForceStopEngine) {}
  bool operator==(const Tuning&) const = default;
};

/// A helicopter kind, and how the player brings it to change the helicopter.
struct HeliChange {
  const char* scene;
  const char* name;  // of the case
  std::function<testing::AssertionResult(HeliPilot&, const HelicopterController&)> into;
};

/// Over the landing plate on its vehicle, inside its slow zone: the caps drop and the next landing stops the engine.
testing::AssertionResult OverThePad(HeliPilot& pilot, const HelicopterController& heli) {
  const Ref<SceneObject> pad = FindObject("Mission");
  if (!pad) return testing::AssertionFailure() << "no pad";
  return pilot.Follow([pad] { return pad->Position(); }, {0, 5, 0}, [&heli] { return heli.ForceStopEngine; });
}

const HeliChange kHeliChanges[] = {
    {"Kind/TruckMain/Boat", "TruckMainBoat", OverThePad},
};

class AbortingAHeliKind : public testing::TestWithParam<HeliChange> {};

TEST_P(AbortingAHeliKind, PutsBackTheHelicoptersTuning) {
  const HeliChange& change = GetParam();
  Player player(change.scene);
  const Ref<HelicopterController> heli = FindOn<HelicopterController>("Player");
  ASSERT_TRUE(heli);
  player.TapWhenReady("Go");
  ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepIntroCam; }));
  player.Wait(2.5f);
  player.TapAt({640, 360});
  ASSERT_TRUE(player.WaitUntil([] { return Config::Step != Config::stepIntroCam; }));
  const Tuning before(*heli);
  HeliPilot pilot(player);
  ASSERT_TRUE(pilot.TakeOff());
  ASSERT_TRUE(change.into(pilot, *heli));
  EXPECT_FALSE(Tuning(*heli) == before) << "the kind changed nothing";
  pilot.ReleaseKeys();
  player.Tap("Pause");
  player.TapWhenReady("Abort");
  ASSERT_TRUE(player.WaitUntil([] { return !FindObject("Mission"); }));
  const Tuning after(*heli);
  EXPECT_EQ(after.forward, before.forward);
  EXPECT_EQ(after.backward, before.backward);
  EXPECT_EQ(after.strafe, before.strafe);
  EXPECT_EQ(after.forceDrag, before.forceDrag);
  EXPECT_EQ(after.canCrash, before.canCrash);
  EXPECT_EQ(after.forceStopEngine, before.forceStopEngine);
}

INSTANTIATE_TEST_SUITE_P(Sorties, AbortingAHeliKind, testing::ValuesIn(kHeliChanges),
                         [](const testing::TestParamInfo<HeliChange>& info) { return std::string(info.param.name); });

class AbortingAHeliKindsBriefing : public testing::TestWithParam<const char*> {};

// The scene's vehicle is the helicopter before the briefing and after it: the camera frames it all along, not from
// a car's distance inside its tail.
TEST_P(AbortingAHeliKindsBriefing, LeavesTheCameraBackAtTheHelicoptersDistance) {
  Player player(GetParam());
  player.TapWhenReady("Abort");
  player.Wait(10);
  const CameraMove& follow = *FindOn<CameraMove>("Main Camera");
  const Vec3 camera = follow.Object().Position(), heli = player.Position();
  EXPECT_GT(Distance(camera, heli), 15.f) << "too close behind the helicopter";
  EXPECT_LT(Distance(camera, heli), 20.f) << "lost the helicopter";
  EXPECT_GT(Dot(follow.Object().Forward(), Normalized(heli - camera)), 0.98f) << "the helicopter out of view";
}

INSTANTIATE_TEST_SUITE_P(Briefings, AbortingAHeliKindsBriefing,
                         testing::Values("Kind/RescueHeli", "Kind/CanadairMain", "Kind/TruckMain", "Kind/Tutorial"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = std::string(info.param).substr(5);
                           std::erase(name, '/');
                           return name;
                         });

}  // namespace
}  // namespace cs
