/*
 * Works the main menu by taps and the back key, and checks what it pays, remembers and opens. Most
 * tests go through ReachHomeScreen first; those about the wheel's prizes and the driver deal with
 * the greeting panels themselves. Progress is planted through setUp, and balances and options are
 * read again after a Restart, so that the stored values are tested and not just the screen.
 */
#include "content/adverts/publisher.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "packages/daily_rewards/daily_rewards.h"
#include "packages/picker_wheel/picker_wheel.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

/// Takes the wheel's prize once it has stopped, and returns what the claim paid.
int ClaimWheelPrize(Player& player) {
  // The balance is read on both sides of the tap, so the result is what was really credited, and
  // the message has to name that same sum.
  const int before = player.Balance();
  player.TapWhenReady("Claim");
  const int paid = player.Balance() - before;
  EXPECT_TRUE(player.WaitToSee(Concat("YOU GOT ", paid, " COINS")));
  return paid;
}

/// The prize whose slice lies under the wheel's pointer.
int PrizeUnderPointer() {
  const Ref<PickerWheel> wheel = FindOfType<PickerWheel>();
  // Rounds to the nearest slice. With eight slices of 45 degrees, an angle of 350 gives 7.8,
  // rounded to 8, which the remainder turns back into slice 0.
  const int slice = RoundToInt(wheel->circle->LocalEulerAngles().z / wheel->DegreesPerPiece());
  return wheel->pieces[slice % wheel->pieces.size()].amount;
}

TEST(MainMenu, EachWinOfTheWheelIsPaidOnce) {
  Player player("MainMenu");
  player.TapWhenReady("ProfileDone");
  player.TapWhenReady("Spin");
  player.Press(kBackKey);
  EXPECT_TRUE(player.Sees("SPINNING")) << "there is no leaving in mid-spin";
  const int first = ClaimWheelPrize(player);
  EXPECT_EQ(first, PrizeUnderPointer());
  player.TapWhenReady("Collect");

  player.TapWhenReady("Spin");
  player.TapWhenReady("WatchForSpin");
  const int second = ClaimWheelPrize(player);
  EXPECT_EQ(second, PrizeUnderPointer());
  player.TapWhenReady("WatchForMore");
  EXPECT_TRUE(player.WaitToSee(Concat("YOU GOT ", 2 * second, " COINS")));
  EXPECT_FALSE(player.CanTap("WatchForMore"));

  player.Restart();
  // The second prize counts three times: once at its claim and twice more for WatchForMore. Prizes
  // of 100 and then 50 leave 100 + 150 = 250.
  EXPECT_EQ(player.Balance(), first + 3 * second);
}

TEST(MainMenu, TheDailyCalendarFollowsTheClockAndNeverPaysTwice) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  const std::int64_t start = Calendar::Now();
  // Hours count from the start, not from the visit before. 23 is too early after the claim at 0,
  // and 25 pays the next prize. Neither a clock set back to -100 nor hour 26, one hour after the
  // last claim, pays. 50 comes 25 hours after that claim and pays 500; by 120, 70 hours have gone
  // by and the prizes begin again at 200.
  const struct {
    int hour;
    int prize;
  } visits[] = {{0, 200}, {23, 0}, {25, 300}, {-100, 0}, {26, 0}, {50, 500}, {120, 200}};

  for (const auto& [hour, prize] : visits) {
    Calendar::Set(start + hour * DailyRewards::kHour);
    player.Restart();
    ReachHomeScreen(player);
    const int before = player.Balance();
    player.Tap("Daily");
    player.Wait(0.5f);
    // On a visit that pays nothing there may be no button to tap, and the balance alone decides.
    if (player.CanTap("ClaimDaily")) player.Tap("ClaimDaily");
    EXPECT_EQ(player.Balance() - before, prize) << "at hour " << hour;
  }

  player.TapWhenReady("WatchForMore");
  EXPECT_TRUE(player.WaitToSee("YOU GOT 400 COINS"));
  // The visits paid 200 + 300 + 500 + 200 = 1200. Only 200 are added here, so the 400 of the
  // message includes the 200 already claimed.
  EXPECT_EQ(player.Balance(), 1400);
}

TEST(MainMenu, TheDriverAndTheOptionsLastOverARestart) {
  Player player("MainMenu");
  player.TapWhenReady("PreviousDriver");
  ReachHomeScreen(player);
  // The tap flips the option, so the later check asks for a change from this value and not for a
  // fixed one.
  const bool wasLeftHanded = Config::leftHand;
  player.Tap("Options");
  player.TapWhenReady("Left-handed controls");
  player.Tap("Mute all sound");
  EXPECT_FALSE(player.CanTap("RATE US")) << "its link is empty";

  player.Restart();
  player.Wait(0.5f);
  EXPECT_FALSE(player.CanTap("ProfileDone") || player.CanTap("Spin"));
  EXPECT_TRUE(player.Sees("Vesna Hart"));
  EXPECT_NE(Config::leftHand, wasLeftHanded);
  EXPECT_TRUE(Config::muteAll);
}

TEST(MainMenu, EveryPanelIsLeftByATapAndByTheBackKey) {
  const struct {
    const char* opener;
    const char* closer;
  } panels[] = {{"Options", "Back"},     {"Credits", "Back"}, {"HowToPlay", "Close"},
                {"Quit", "QuitNo"},      {"Wheel", "Back"},   {"Profile", "ProfileDone"},
                {"DriftLevels", "Back"}, {"Highway", "Back"}, {"Daily", "Close"}};
  Player player("MainMenu", {.width = 800, .height = 480});
  ReachHomeScreen(player);
  for (const auto& [opener, closer] : panels) {
    // Each panel is opened twice, left first by its own button and then by the back key. FreeRoam
    // is the probe: it takes no tap under an open panel and must take one again afterwards.
    for (const bool byKey : {false, true}) {
      player.Tap(opener);
      player.Wait(0.5f);
      ASSERT_FALSE(player.CanTap("FreeRoam")) << opener;
      byKey ? player.Press(kBackKey) : player.Tap(closer);
      player.Wait(0.5f);
      ASSERT_TRUE(player.CanTap("FreeRoam")) << opener;
    }
  }

  player.Press(kBackKey);
  player.TapWhenReady("QuitYes");
  EXPECT_TRUE(Platform::Requested().quit);
}

TEST(MainMenu, DriftLevelsOpenUpToTheOneReached) {
  // Progress of 3 opens level 4, and 10 opens no more than 10. Values out of range, such as 99 and
  // -5, fall back to level 1.
  const struct {
    int stored;
    int open;
  } cases[] = {{0, 1}, {3, 4}, {10, 10}, {99, 1}, {-5, 1}};
  for (const auto& [stored, open] : cases) {
    Player player("MainMenu", {.setUp = [stored = stored] {
                    SettingsStore::SetInt("Levels", stored);
                    SettingsStore::SetInt("Mission", stored);
                  }});
    ReachHomeScreen(player);
    player.Tap("DriftLevels");
    player.TapWhenReady(Concat("Level", open));
    EXPECT_FALSE(player.CanTap(Concat("Level", open + 1)));
    player.Tap("StartLevel");
    // The stored mission counts from zero, so level 4 is kept as 3.
    EXPECT_EQ(SettingsStore::GetInt("Mission"), open - 1);
  }
}

TEST(MainMenu, TheMountainMapWaitsForGoAndTheBackKeyCallsALoadOff) {
  Player player("MainMenu");
  for (const char* mode : {"FreeRoam", "Mountain"}) {
    ReachHomeScreen(player);
    player.Tap(mode);
    player.Wait(1);
    player.Press(kBackKey);
    // Leaves a load that was not called off the time to change the scene.
    player.Wait(8);
    ASSERT_EQ(player.Scene(), "MainMenu") << mode;
  }

  ReachHomeScreen(player);
  player.Tap("Mountain");
  EXPECT_TRUE(player.WaitToSee("LOADING..."));
  player.Wait(8);
  player.Tap("Go");
  EXPECT_TRUE(player.WaitForScene("MountainFlight"));
}

TEST(MainMenu, TheRatePromptComesWithTheSeventhStar) {
  // The missions add up to 3 + 3 + 0 = 6 stars in the first round and 3 + 3 + 1 = 7 in the second.
  for (const int thirdMission : {0, 1}) {
    Player player("MainMenu", {.setUp = [thirdMission] {
                    // RATE US takes no tap while its link is empty, so one is set in both rounds
                    // and only the stars differ.
                    Publisher::Get().gamePagePrefix = "https://store.example/game/";
                    SettingsStore::SetInt("mission_1", 3);
                    SettingsStore::SetInt("mission_2", 3);
                    SettingsStore::SetInt("mission_3", thirdMission);
                  }});
    ReachHomeScreen(player);
    player.Press(kBackKey);
    player.Wait(0.5f);
    EXPECT_EQ(player.CanTap("RATE US"), thirdMission == 1);
  }
}

}  // namespace
}  // namespace cs
