/*
 * Picks low graphics on a first start, then restarts and expects loading to lead straight to the
 * menu with that choice kept.
 */
#include "game/core/config.h"
#include "tests/play/player.h"

namespace cs {
namespace {

TEST(Boot, OnlyTheFirstStartAsksForTheGraphics) {
  Player player("Boot");
  EXPECT_TRUE(player.WaitToSee("COUNTERSTEER"));
  ASSERT_TRUE(player.WaitForScene("Loading"));
  ASSERT_TRUE(player.WaitForScene("FirstRun"));
  player.TapWhenReady("LOW");
  player.Tap("Continue");
  ASSERT_TRUE(player.WaitForScene("MainMenu"));

  player.Restart();
  ASSERT_TRUE(player.WaitForScene("Loading"));
  // Waits for whichever scene comes next, so a repeated FirstRun shows up by name in the check
  // below.
  ASSERT_TRUE(player.WaitUntil([&] { return player.Scene() != "Loading"; }));
  EXPECT_EQ(player.Scene(), "MainMenu");
  EXPECT_EQ(Config::Quality, Config::qualityLow);
}

}  // namespace
}  // namespace cs
