#include "engine/scene/find.h"
#include "game/core/config.h"
#include "tests/play/player.h"

namespace cs {
namespace {

TEST(OlderKinds, AbortingTheCourseTakesItsPieceAway) {
  Player player("Kind/CheckMain");
  player.TapWhenReady("Go");
  player.Hold(Key::Up, 2);
  ASSERT_TRUE(FindObject("Mission"));
  player.Tap("Pause");
  player.TapWhenReady("Abort");
  player.Wait(0.5f);
  EXPECT_FALSE(FindObject("Mission"));
  EXPECT_FALSE(Config::ShowCarDamage);
}

}  // namespace
}  // namespace cs
