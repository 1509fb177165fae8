#include "engine/storage/settings_store.h"
#include "engine/storage/temporary_folder.h"
#include "game/core/config.h"
#include "game/core/save/data_handler.h"
#include "tests/play/drift_driver.h"
#include "tests/play/mission_run.h"
#include "tests/support/kill_points.h"

namespace cs {
namespace {

/// What a player has earned: the save record, as it would be written, and the settings that go with it.
struct Progress {
  GameData record;
  std::vector<int> settings;

  bool operator==(const Progress&) const = default;
};

Progress ProgressNow(std::span<const std::string> keys) {
  Progress now{.record = DataHandler::Instance->data};
  now.record.DropPreviews();
  for (const std::string& key : keys) now.settings.push_back(SettingsStore::GetInt(key));
  return now;
}

std::string Describe(const Progress& progress, std::span<const std::string> keys) {
  std::string text = Concat("balance ", progress.record.balance);
  for (std::size_t i = 0; i < keys.size(); ++i) text += Concat(", ", keys[i], " ", progress.settings[i]);
  return text;
}

/// A change of progress played once with the data folder watched. `play` calls its argument at each moment between
/// two changes, the first before any, the last after all.
struct Change {
  std::string scene;
  std::vector<std::string> keys;
  std::function<void()> setUp;
  std::function<void(Player&, const std::function<void()>& between)> play;
};

/// Starts the game from what each kill would have left, and expects the progress of one of the moments between
/// changes, never a mix; the kills found at each moment are recorded in the test's properties.
void ExpectWholeAtEveryKill(const Change& change) {
  const TemporaryFolder folder;
  Player(change.scene, {.dataFolder = folder.Path(), .setUp = change.setUp}).Quit();
  std::vector<Progress> moments;
  KillPoints kills(folder.Path());
  {
    Player player(change.scene, {.dataFolder = folder.Path()});
    change.play(player, [&] { moments.push_back(ProgressNow(change.keys)); });
    if (testing::Test::HasFatalFailure()) return;
  }
  kills.Stop();
  ASSERT_GE(moments.size(), 2u);
  ASSERT_NE(moments.front(), moments.back()) << "nothing changed";

  std::vector<int> found(moments.size());
  std::vector<std::filesystem::path> starts = kills.Copies();
  starts.push_back(folder.Path());  // after the game quit as it should
  for (std::size_t kill = 0; kill < starts.size(); ++kill) {
    Player again("Garage", {.dataFolder = starts[kill]});
    const Progress progress = ProgressNow(change.keys);
    const auto moment = std::ranges::find(moments, progress);
    ASSERT_NE(moment, moments.end()) << "after kill " << kill + 1 << " of " << starts.size() << ": "
                                     << Describe(progress, change.keys) << ", the last whole one "
                                     << Describe(moments.back(), change.keys);
    ++found[moment - moments.begin()];
    if (kill + 1 == starts.size()) {
      EXPECT_EQ(*moment, moments.back()) << "a quit keeps the change";
    }
  }
  testing::Test::RecordProperty("kills", int(kills.Copies().size()));
  for (std::size_t i = 0; i < found.size(); ++i) testing::Test::RecordProperty(Concat("moment", i), found[i]);
}

std::function<void()> StartWith(int coins) {
  return [coins] { SettingsStore::SetInt("coins", coins); };
}

TEST(Progress, ACarBoughtInTheShowroomIsOwnedAndPaidForAfterAKillAtAnyWrite) {
  ExpectWholeAtEveryKill({.scene = "Garage",
                          .keys = {"iap-car2", "car"},
                          .setUp = StartWith(20000),
                          .play = [](Player& player, const auto& between) {
                            player.Wait(1);
                            between();
                            player.TapWhenReady("NextCar");
                            player.TapWhenReady("UnlockCar");
                            ASSERT_TRUE(player.WaitToSee("Car unlocked !"));
                            between();
                          }});
}

TEST(Progress, AWheelPrizeIsPaidWholeAfterAKillAtAnyWrite) {
  ExpectWholeAtEveryKill({.scene = "MainMenu",
                          .keys = {"oneTimeSpin"},
                          .setUp = StartWith(300),
                          .play = [](Player& player, const auto& between) {
                            player.Wait(1);
                            for (const char* panel : {"ProfileDone", "Close"}) {
                              if (player.CanTap(panel)) player.Tap(panel);
                            }
                            player.TapWhenReady("Wheel");
                            between();
                            player.TapWhenReady("Spin");
                            between();
                            player.TapWhenReady("Claim");
                            ASSERT_TRUE(player.WaitToSee("YOU GOT"));
                            between();
                          }});
}

TEST(Progress, AWinsStarsPrizeAndAchievementLandTogetherAfterAKillAtAnyWrite) {
  ExpectWholeAtEveryKill({.scene = "FreeFlight3",
                          .keys = {"mission_1", "achiev1", "achiev2"},
                          .setUp = StartWith(1200),
                          .play = [](Player& player, const auto& between) {
                            ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
                            for (int frame = 0; frame < 300; ++frame) {
                              if (player.CanTap("Reject")) player.Tap("Reject");
                              player.RunFrame();
                            }
                            between();
                            const MissionRun run = LaunchMission(player, 1);
                            ASSERT_TRUE(run.track);
                            DriveLaps(player, run);
                            ASSERT_TRUE(player.WaitToSee("MISSION COMPLETE", 5));
                            player.TapWhenReady("Continue");
                            between();
                          }});
}

// A coin of the cash run counts in "Cash" and in the balance; a save of the pause dialog's controls in the middle of
// the run writes both or neither.
TEST(Progress, ACashRunsCoinsAndTheirCountLandTogetherAfterAKillAtAnyWrite) {
  ExpectWholeAtEveryKill({.scene = "FreeFlight3",
                          .keys = {"Cash"},
                          .setUp = StartWith(0),
                          .play = [](Player& player, const auto& between) {
                            ASSERT_TRUE(player.WaitToSee("CASH RUN", 10));
                            between();
                            player.TapWhenReady("Accept");
                            ASSERT_TRUE(player.WaitToSee("GO!", 6));
                            player.Hold(Key::Up, 6);  // straight down the road, through its first coins
                            ASSERT_GT(SettingsStore::GetInt("Cash"), 0);
                            between();
                            player.TapWhenReady("Pause");
                            player.TapWhenReady("Wheel");
                            player.TapWhenReady("Resume");
                            between();
                          }});
}

}  // namespace
}  // namespace cs
