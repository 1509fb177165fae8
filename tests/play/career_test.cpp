#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/managers/game_manager.h"
#include "tests/play/menu.h"
#include "tests/play/race_driving.h"

namespace cs {
namespace {

constexpr int kLevelsPerChapter = GameData::kLevelsPerChapter;
constexpr int kLevelCount = GameData::kChapterCount * kLevelsPerChapter;
constexpr float kSecondsALap = 150;                          // before a player gives up
constexpr int kDriftLaps = 5;                                // more than a drift level's meter needs
constexpr const char* kDailyReward = "Come back every day";  // the daily window's

const GameData& Record() { return DataHandler::Instance->data; }

/// From the home screen to the first frame of a career level's race.
void StartCareerLevel(Player& player, int index) {
  player.TapWhenReady("Career");
  for (int page = 0; page < index / kLevelsPerChapter; ++page) player.TapWhenReady("NextChapter");
  player.TapWhenReady(Concat("RaceLevel", index + 1));
  player.TapWhenReady("StartRace");
  ASSERT_TRUE(player.WaitForScene(RuntimeData::Instance().levels.at(index).sceneName, 30));
}

bool RaceIsOver(const Player& player) { return player.CanTap("Menu") || player.CanTap("Back To Menu"); }

/// Drives the race's laps with the arrow keys until it shows its end, holding the brake through a drift level so that
/// the car slides until the meter is full.
testing::AssertionResult DriveToTheEnd(Player& player) {
  if (testing::AssertionResult started = WaitForTheStart(player); !started) return started;
  // A free race keeps a drift target whatever its kind, so the kind is the running race's.
  const bool drift = dynamic_cast<const DriftManagers*>(&RunningRace()) != nullptr;
  const int laps =
      drift ? kDriftLaps : RuntimeData::Instance().levels.at(DataHandler::Instance->selectedLevelIndex).laps;
  player.SetKey(Key::Space, drift);
  testing::AssertionResult driven = DriveLaps(player, laps, kSecondsALap * float(laps));
  player.SetKey(Key::Space, false);
  if (!driven) return driven;
  // Every crossing of the lap line counts, so a car that leaves the road near it can finish without driving the laps.
  const Car& car = *RunningRace().playerCar;
  if (car.currentLap >= laps && car.myTotalDistance() < 0.98f * float(laps) * car.maxDistance())
    return testing::AssertionFailure() << "The laps were counted after " << car.myTotalDistance() << " m.";
  return player.WaitUntil([&] { return RaceIsOver(player); }, 5);
}

/// The chapter pages as the career menu shows them: whether each level card takes a tap.
std::vector<bool> OpenLevels(Player& player) {
  player.TapWhenReady("Career");
  std::vector<bool> open;
  for (int chapter = 0; chapter < GameData::kChapterCount; ++chapter) {
    if (chapter > 0) player.TapWhenReady("NextChapter");
    player.Wait(0.5f);
    for (int slot = 0; slot < kLevelsPerChapter; ++slot)
      open.push_back(player.CanTap(Concat("RaceLevel", chapter * kLevelsPerChapter + slot + 1)));
  }
  player.Press(kBackKey);
  return open;
}

/// The reward pop-up's picture, which is blank when the reward names no sprite that the game has.
bool RewardPictureShown() {
  const Ref<SceneObject> picture = FindObject("RewardImage");
  return picture && picture->IsActive() && picture->Get<UiImage>()->sprite;
}

TEST(Career, IsWonLevelByLevelFromTheMenuWithTheStartingCar) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  for (int index = 0; index < kLevelCount; ++index) {
    SCOPED_TRACE(Concat("level ", index + 1));
    const int chapter = index / kLevelsPerChapter, slot = index % kLevelsPerChapter;
    StartCareerLevel(player, index);
    ASSERT_TRUE(DriveToTheEnd(player));
    ASSERT_EQ(Record().chapters[chapter].completeLevels[slot], 1) << "placed " << RunningRace().playerPosition;
    EXPECT_TRUE(player.Sees("YOU WIN!"));
    EXPECT_EQ(Record().selectedCar, 0);
    player.TapWhenReady("Menu");
    ASSERT_TRUE(player.WaitForScene("MainMenu"));
    if (slot == kLevelsPerChapter - 1) {
      // The last chapter's win comes round to the first chapter and the starting car, which are open already.
      const int next = (chapter + 1) % GameData::kChapterCount;
      // One thing at a time: the day's prize, not yet claimed, waits until the rewards are collected.
      EXPECT_TRUE(player.WaitToSee("New Car Unlocked"));
      EXPECT_TRUE(RewardPictureShown()) << "the new car's";
      EXPECT_FALSE(player.Sees(kDailyReward)) << "under the new car";
      player.TapWhenReady("CollectReward");
      EXPECT_TRUE(player.WaitToSee("New Chapter Unlocked"));
      EXPECT_TRUE(RewardPictureShown()) << "the new chapter's";
      EXPECT_FALSE(player.Sees(kDailyReward)) << "under the new chapter";
      player.TapWhenReady("CollectReward");
      EXPECT_TRUE(player.WaitToSee(kDailyReward)) << "once the rewards are collected";
      EXPECT_TRUE(Record().chapters[next].unlocked);
      EXPECT_TRUE(Record().carData[next].unlocked);
      EXPECT_EQ(Record().carData[next].bought, next == 0);
    } else if (chapter + 1 < GameData::kChapterCount) {
      EXPECT_FALSE(Record().chapters[chapter + 1].unlocked);
    }
    ReachHomeScreen(player);
  }

  const std::vector<bool> open = OpenLevels(player);
  EXPECT_EQ(std::ranges::count(open, true), kLevelCount);
  player.Restart();
  ReachHomeScreen(player);
  EXPECT_EQ(OpenLevels(player), open) << "after a restart";
  for (int index = 0; index < kLevelCount; ++index)
    EXPECT_EQ(Record().chapters[index / kLevelsPerChapter].completeLevels[index % kLevelsPerChapter], 1);
  for (int car = 1; car < GameData::kChapterCount; ++car) EXPECT_TRUE(Record().carData[car].unlocked);
}

// The level picked is the one raced and credited, whichever chapter's page is on show when START is pressed.
TEST(Career, AWinCountsForTheLevelRacedWhateverPageIsShown) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  player.TapWhenReady("Career");
  player.TapWhenReady("RaceLevel1");
  player.TapWhenReady("NextChapter");
  ASSERT_TRUE(player.WaitToSee("Win every level of the chapter before it"));
  ASSERT_TRUE(player.Sees(RuntimeData::Instance().levels[0].levelNames));
  player.TapWhenReady("StartRace");
  ASSERT_TRUE(player.WaitForScene(RuntimeData::Instance().levels[0].sceneName, 30));
  ASSERT_TRUE(DriveToTheEnd(player));
  ASSERT_TRUE(player.Sees("YOU WIN!"));
  EXPECT_EQ(Record().chapters[0].completeLevels, (std::array{1, 0, 0}));
  EXPECT_EQ(Record().chapters[1].completeLevels, (std::array{0, 0, 0})) << "credited to the locked page on show";
  player.TapWhenReady("Menu");
  ASSERT_TRUE(player.WaitForScene("MainMenu"));
  ReachHomeScreen(player);
  player.TapWhenReady("Career");
  const auto shownWon = [](int level) { return FindObject(Concat("RaceLevel", level, "/Won"))->IsActive(); };
  EXPECT_TRUE(shownWon(1)) << "the card of the level won is ticked";
  EXPECT_FALSE(shownWon(2));
  EXPECT_FALSE(shownWon(4));
  player.Press(kBackKey);
  EXPECT_EQ(std::ranges::count(OpenLevels(player), true), kLevelsPerChapter);
}

/// What the player does in a race that ends without a career win.
enum class Play { DriveWell, DriveBadly, StandStill, PauseAndLeave };

struct Outing {
  const char* name;
  int level;  // a career level, or -1 for a free race
  Play play;
  const char* verdict = nullptr;  // the end panel's title
};

TEST(Career, EveryWayOutOfARaceLeadsBackToTheMenuAndChangesNothing) {
  constexpr float kPromptly = 8;  // seconds from the tap to the menu
  const Outing outings[] = {{"a free race", -1, Play::DriveWell},
                            {"a lost race", 0, Play::DriveBadly, "RACE OVER"},
                            {"a time-out", 1, Play::StandStill, "TIME UP"},
                            {"an elimination", 2, Play::StandStill, "KNOCKED OUT"},
                            {"leaving while paused", 0, Play::PauseAndLeave}};
  Player player("MainMenu");
  ReachHomeScreen(player);
  for (const Outing& outing : outings) {
    SCOPED_TRACE(outing.name);
    if (outing.level < 0) {
      player.TapWhenReady("FreeRace");
      player.TapWhenReady("StartFreeRace");
      ASSERT_TRUE(player.WaitForScene(RuntimeData::Instance().levels.back().sceneName, 30));
    } else {
      StartCareerLevel(player, outing.level);
    }
    EXPECT_EQ(DataHandler::Instance->freeMode, outing.level < 0);
    switch (outing.play) {
      case Play::DriveWell:
        ASSERT_TRUE(DriveToTheEnd(player));
        break;
      case Play::DriveBadly:
        ASSERT_TRUE(WaitForTheStart(player));
        ASSERT_TRUE(Dawdle(player));
        ASSERT_TRUE(player.WaitUntil([&] { return RaceIsOver(player); }, 5));
        EXPECT_GT(GameManager::Instance()->playerPosition, 1);
        break;
      case Play::StandStill:
        ASSERT_TRUE(player.WaitUntil([&] { return RaceIsOver(player); }, 300));
        break;
      case Play::PauseAndLeave:
        ASSERT_TRUE(player.WaitUntil([&] { return GameManager::Instance() && GameManager::Instance()->gameStart; }));
        player.Hold(Key::Up, 3);
        player.TapWhenReady("Pause");
        EXPECT_LT(Clock::Scale(), 1.f);
        break;
    }
    if (outing.verdict) {
      EXPECT_TRUE(player.Sees(outing.verdict));
    }
    player.Tap(outing.play == Play::PauseAndLeave ? "Leave" : player.CanTap("Menu") ? "Menu" : "Back To Menu");
    ASSERT_TRUE(player.WaitForScene("MainMenu", kPromptly));
    EXPECT_FLOAT_EQ(Clock::Scale(), 1);
    for (const auto& chapter : Record().chapters) EXPECT_EQ(std::ranges::count(chapter.completeLevels, 1), 0);
    EXPECT_FALSE(Record().chapters[1].unlocked);
    ReachHomeScreen(player);
  }
  player.Restart();
  ReachHomeScreen(player);
  EXPECT_EQ(std::ranges::count(Record().chapters[0].completeLevels, 1), 0) << "after a restart";
}

}  // namespace
}  // namespace cs
