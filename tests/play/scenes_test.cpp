/*
 * Puts each scene the driver lists through the same short routine of driving, pausing, resuming
 * and drawing, and checks that the player's vehicle, where there is one, still has a finite
 * position.
 */
#include "tests/play/player.h"

namespace cs {
namespace {

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, RunsPausesAndDrawsWithoutAnError) {
  Player player(GetParam(), {.width = 400, .height = 240});
  player.Wait(1);
  player.Hold(Key::Up, 2);
  player.SetPaused(true);
  player.SetPaused(false);
  player.Wait(0.5f);
  player.Shot(player.DataFolder() / "screen.png");
  if (const auto vehicle = player.PlayerVehicle()) {
    EXPECT_TRUE(IsFinite(vehicle->position));
  }
}

std::string TestName(const testing::TestParamInfo<std::string>& scene) {
  std::string name = scene.param;
  // A scene name may hold a slash, which GoogleTest doesn't accept in a test's name:
  // Kind/FollowCar becomes Kind_FollowCar.
  std::ranges::replace_if(
      name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(Driver::SceneNames()), TestName);

}  // namespace
}  // namespace cs
