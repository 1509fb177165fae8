/*
 * Plays one long session, from the boot scene through the menus, free roam and a mission to the
 * garages, then restarts the game and checks what was kept. The order matters: the coins from the
 * spin, the daily reward and the mission are there to pay for the parts bought later. Balances are
 * copied into locals as the session goes, and most coin checks are relative to the last copy, so
 * the exact prize of the spin does not matter.
 */
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/save/data_handler.h"
#include "tests/play/menu.h"
#include "tests/play/mission_run.h"

namespace cs {
namespace {

// Fetched anew on each call, so a check made after the restart reads the data that is loaded then.
const CarData& FirstCar() { return DataHandler::Instance->data.carData[0]; }

/// Waits in free roam, sending away the cash-run offer if it comes.
void DeclineOffers(Player& player, float seconds) {
  // The time is counted in game frames, and the offer is looked for before each one, so it is sent
  // away whenever in the wait it comes.
  for (float waited = 0; waited < seconds; waited += player.FrameSeconds()) {
    if (player.CanTap("Reject")) player.Tap("Reject");
    player.RunFrame();
  }
}

// Someone who has just installed the game, with nothing but taps and the arrow keys: the graphics, a driver, the free
// spin and the day's reward, a drift mission, then the garages with what was won, and quit.
TEST(FirstEvening, EverythingChosenAndEarnedIsThereAfterARestart) {
  Player player("Boot");
  // A missing scene ends the test through ASSERT, because the later taps would have nothing to
  // land on; EXPECT checks let it run on.
  ASSERT_TRUE(player.WaitToSee("COUNTERSTEER"));
  ASSERT_TRUE(player.WaitToSee("LOADING"));
  ASSERT_TRUE(player.WaitForScene("FirstRun"));
  player.TapWhenReady("NORMAL");
  player.Tap("Continue");

  ASSERT_TRUE(player.WaitForScene("MainMenu"));
  player.TapWhenReady("NextDriver");
  EXPECT_TRUE(player.Sees("Mika Sato"));
  player.Tap("ProfileDone");
  player.TapWhenReady("Spin");
  player.TapWhenReady("Claim");
  const int spun = player.Balance();
  EXPECT_GT(spun, 0);
  player.TapWhenReady("Collect");
  player.TapWhenReady("Back");
  player.TapWhenReady("ClaimDaily");
  EXPECT_FALSE(player.Sees("Welcome to the island, driver!")) << "the greeting peeps out from under the calendar";
  player.TapWhenReady("WatchForMore");
  EXPECT_TRUE(player.WaitToSee("YOU GOT 400 COINS"));
  EXPECT_EQ(player.Balance(), spun + 400) << "the first day's prize, doubled for a video";
  player.Tap("Collect");
  EXPECT_TRUE(player.WaitToSee("Welcome to the island, driver!", 1)) << "the greeting waits for the dialogs to close";

  ReachHomeScreen(player);
  player.Tap("FreeRoam");
  ASSERT_TRUE(player.WaitForScene("FreeFlight3"));
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  DeclineOffers(player, 7);
  // Taken after the wait, so coins that came in during it do not count towards the mission's 500.
  const int beforeMission = player.Balance();
  const MissionRun run = LaunchMission(player, 1);
  ASSERT_TRUE(run.track);
  DriveLaps(player, run);
  ASSERT_TRUE(player.WaitToSee("MISSION COMPLETE", 5));
  player.TapWhenReady("Continue");
  EXPECT_GE(player.Balance(), beforeMission + 500);
  EXPECT_EQ(SettingsStore::GetInt("mission_1"), 3);

  // Home by the pause dialog.
  player.TapWhenReady("Pause");
  player.TapWhenReady("Main menu");
  ReachHomeScreen(player);
  const int won = player.Balance();

  // A copy of the number, not a reference, since the upgrade below changes the car's own count.
  const int upgrades = FirstCar().SpeedUpgradeCount;
  player.Tap("Garage");
  player.TapWhenReady("BonnetTab");
  player.TapWhenReady("Bonnet3");
  player.TapWhenReady("BuyPart");
  player.TapWhenReady("Confirm");
  player.Wait(0.3f);
  EXPECT_EQ(player.Balance(), won - 500);
  player.TapWhenReady("UpgradeSPEED");
  // With 2000 coins won, the bonnet part leaves 1500 and the speed upgrade 1095.
  EXPECT_EQ(player.Balance(), won - 500 - 405);
  player.Press(kBackKey);

  ReachHomeScreen(player);
  player.Tap("Showroom");
  ASSERT_TRUE(player.WaitForScene("Garage"));
  player.TapWhenReady("Tyres");
  player.TapWhenReady("Tire2");
  player.Tap("Unlock");
  EXPECT_TRUE(player.Sees("Tire unlocked !"));
  player.Tap("Done");
  player.TapWhenReady("Smoke");
  player.TapWhenReady("Smoke1");
  player.Tap("Done");
  player.TapWhenReady("Back");

  ReachHomeScreen(player);
  // Read after the last purchase, so the price of the tyre is already in it.
  const int left = player.Balance();
  EXPECT_EQ(FirstCar().SpeedUpgradeCount, upgrades + 1);
  player.Tap("Quit");
  player.TapWhenReady("QuitYes");
  // Quitting is only noted as a request here; the test runs on and makes the restart itself.
  EXPECT_TRUE(Platform::Requested().quit);

  player.Restart();
  ReachHomeScreen(player);
  EXPECT_EQ(player.Balance(), left);
  EXPECT_TRUE(player.Sees("Mika Sato"));
  EXPECT_EQ(Config::Quality, Config::qualityNormal);
  EXPECT_EQ(SettingsStore::GetInt("mission_1"), 3);
  EXPECT_EQ(FirstCar().SpeedUpgradeCount, upgrades + 1);
  // Bonnet3 is stored as 2, one less than the number on its button, while Tire2 is stored as 2.
  EXPECT_EQ(FirstCar().bonnetSticker, 2);
  EXPECT_EQ(Config::TIRE, 2);
  // 0x8a is 138, so red is about 0.541; the tolerance leaves room for rounding to a byte, a step
  // of about 0.004.
  EXPECT_NEAR(Config::COLORSMOKE.r, 0x8a / 255.f, 0.01f);
  EXPECT_FALSE(player.CanTap("ClaimDaily")) << "the day's reward was taken";
  player.Tap("Wheel");
  player.TapWhenReady("SPIN AGAIN");
  EXPECT_TRUE(player.WaitToSee("Your free spin is used")) << "the next spin is for a video";
}

}  // namespace
}  // namespace cs
