/*
 * Takes two of the older mission kinds past their opening with StartOlderKind, then checks what
 * the kind has set going: the lights on the player's car, or a boat under way.
 */
#include "content/world/layout.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/extras/gyro_manage.h"
#include "tests/play/mission_run.h"
#include "tests/play/player.h"

namespace cs {
namespace {

TEST(SpeedTrap, LightsThePlayersBarAndSirenOnceItsOpeningIsOver) {
  Player player("Kind/RadarMain");
  const Ref<GyroManage> lights = FindOn<GyroManage>("Player");
  ASSERT_TRUE(lights);
  // Were the lights on already, the wait after the start would pass at once and prove nothing.
  EXPECT_FALSE(lights->isActive);
  StartOlderKind(player);
  EXPECT_TRUE(player.WaitUntil([&] { return lights->isActive; }, 5));
  EXPECT_TRUE(lights->gyro1->IsEnabled());
}

TEST(LandOnTheBoat, TheBoatSailsItsRouteOnTheWater) {
  Player player("Kind/TruckMain/Boat");
  StartOlderKind(player);
  const Ref<SceneObject> boat = FindObject("Fleet/Boat");
  ASSERT_TRUE(boat);
  const Vec3 before = boat->Position();
  player.Wait(10);
  EXPECT_GT(Distance(Flat(boat->Position()), Flat(before)), 25);
  EXPECT_NEAR(boat->Position().y, world::Island().seaLevel + 2, 0.5f);
}

}  // namespace
}  // namespace cs
