#include "content/world/layout.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/missions/kinds/meeting_main.h"
#include "tests/play/pilot.h"
#include "tests/play/player.h"

namespace cs {
namespace {

constexpr float kCountdown = 5;  // the 3-2-1-Go holds the vehicle

/// Briefing, Go, the fly-by skipped where the kind has one, and the countdown.
void Start(Player& player) {
  player.TapWhenReady("Go");
  ASSERT_TRUE(player.WaitUntil([] {
    return Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady ||
           Config::Step == Config::stepIntroCam;
  }));
  if (Config::Step == Config::stepIntroCam) {
    player.Wait(5.5f);
    player.TapAt({640, 360});
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step != Config::stepIntroCam; }));
  }
  player.Wait(kCountdown);
}

TEST(SpeedTrap, LightsThePlayersBarAndSirenOnceItsOpeningIsOver) {
  Player player("Kind/RadarMain");
  const Ref<GyroManage> lights = FindOn<GyroManage>("Player");
  ASSERT_TRUE(lights);
  EXPECT_FALSE(lights->isActive);
  Start(player);
  EXPECT_TRUE(player.WaitUntil([&] { return lights->isActive; }, 5));
  EXPECT_TRUE(lights->gyro1->IsEnabled());
}

TEST(LandOnTheBoat, TheBoatSailsItsRouteOnTheWater) {
  Player player("Kind/TruckMain/Boat");
  Start(player);
  const Ref<SceneObject> boat = FindObject("Convoy/Boat");
  ASSERT_TRUE(boat);
  const Vec3 before = boat->Position();
  player.Wait(10);
  EXPECT_GT(Distance(Flat(boat->Position()), Flat(before)), 25);
  EXPECT_NEAR(boat->Position().y, world::Island().seaLevel + 2, 0.5f);
}

TEST(BagForBobby, StandingAtTheStopSendsThePlayerOnToTheHouse) {
  Player player("Kind/MeetingMain/Stop");
  Start(player);
  const Ref<SceneObject> bag = FindObject("MoneyBag");
  const Ref<SceneObject> beacon = FindObject("Beacon");
  ASSERT_TRUE(bag && beacon);
  const world::CentreLine& line = world::Island().TrackOf(world::District::Home).line;
  std::vector<Vec3> road;
  for (float along = 0; along <= 240; along += 4) road.push_back(line.PointAt(along));
  Pilot pilot(player);
  ASSERT_TRUE(pilot.Drive(road, 13, 3));
  pilot.Stop();
  ASSERT_TRUE(player.WaitUntil([&] { return FindOn<MeetingFirst>("MoneyBag")->isOk; }, 8));
  player.Wait(2.5f);
  EXPECT_LT(Distance(beacon->Position(), FindObject("EndMission")->Position()), 1);
}

}  // namespace
}  // namespace cs
