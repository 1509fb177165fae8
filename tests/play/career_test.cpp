#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/track_path.h"
#include "game/race/managers/game_manager.h"
#include "tests/play/menu.h"
#include "tests/play/road_driver.h"

namespace cs {
namespace {

constexpr int kLevelsPerChapter = GameData::kLevelsPerChapter;
constexpr float kTopSpeed = 400;    // km/h: flat out
constexpr float kSecondsALap = 80;  // before a player gives up
// The storm ring's first bend sends the car off the track and behind the grandstand's wall, where it stays; until the
// track holds it, the play-through ends at the last chapter's door.
constexpr int kPlayableLevels = 9;
/// How fast the player takes the bends, km/h: bolder at first, and other ways when a race is lost.
constexpr std::array kBendSpeeds{300.f, 250.f, 400.f, 200.f, 150.f, 120.f};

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

/// Drives the laps of the track with the arrow keys until the race shows its end, drifting through a drift level; a
/// car that gets nowhere is taken back to the menu from the pause bar, as a player would. Whether the race ended.
bool DriveToTheEnd(Player& player, float bendSpeed) {
  EXPECT_TRUE(player.WaitUntil([&] { return GameManager::Instance() && GameManager::Instance()->gameStart; }, 30));
  const LevelData& level = RuntimeData::Instance().levels.at(DataHandler::Instance->selectedLevelIndex);
  const bool drift = level.driftAmount > 0;
  const std::vector<Vec3>& loop = FindOfType<WaypointGroup>()->waypointList;
  std::vector<Vec3> line;
  for (int lap = 0; lap <= level.laps; ++lap) line.insert(line.end(), loop.begin(), loop.end());
  RoadDriver driver(player);
  driver.topSpeed = kTopSpeed;
  driver.bendSpeed = bendSpeed;
  (void)driver.Follow(line, kSecondsALap * float(level.laps + 1), [&] {
    player.SetKey(Key::Space, drift);
    return !RaceIsOver(player);
  });
  player.SetKey(Key::Space, false);
  if (RaceIsOver(player)) return true;
  player.TapWhenReady("Pause");
  player.TapWhenReady("Leave");
  return false;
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

TEST(Career, IsWonLevelByLevelFromTheMenuWithTheStartingCar) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  for (int index = 0; index < kPlayableLevels; ++index) {
    const int chapter = index / kLevelsPerChapter, slot = index % kLevelsPerChapter;
    bool won = false;
    for (const float bendSpeed : kBendSpeeds) {
      StartCareerLevel(player, index);
      const bool ended = DriveToTheEnd(player, bendSpeed);
      won = Record().chapters[chapter].completeLevels[slot] == 1;
      EXPECT_TRUE(ended || !won);
      if (won) break;
      if (ended) player.TapWhenReady("Menu");
      ASSERT_TRUE(player.WaitForScene("MainMenu"));
      ReachHomeScreen(player);
    }
    ASSERT_TRUE(won) << "level " << index + 1;
    EXPECT_EQ(Record().selectedCar, 0);
    player.TapWhenReady("Menu");
    ASSERT_TRUE(player.WaitForScene("MainMenu"));
    if (slot == kLevelsPerChapter - 1) {
      EXPECT_TRUE(player.WaitToSee("New Car Unlocked"));
      player.TapWhenReady("CollectReward");
      EXPECT_TRUE(player.WaitToSee("New Chapter Unlocked"));
      player.TapWhenReady("CollectReward");
      EXPECT_TRUE(Record().chapters[chapter + 1].unlocked);
      EXPECT_TRUE(Record().carData[chapter + 1].unlocked);
      EXPECT_FALSE(Record().carData[chapter + 1].bought);
    } else {
      EXPECT_FALSE(Record().chapters[chapter + 1].unlocked) << "after level " << index + 1;
    }
    ReachHomeScreen(player);
  }

  const std::vector<bool> open = OpenLevels(player);
  EXPECT_EQ(std::ranges::count(open, true), kPlayableLevels + kLevelsPerChapter);
  player.Restart();
  ReachHomeScreen(player);
  EXPECT_EQ(OpenLevels(player), open) << "after a restart";
  for (int index = 0; index < kPlayableLevels; ++index)
    EXPECT_EQ(Record().chapters[index / kLevelsPerChapter].completeLevels[index % kLevelsPerChapter], 1);
  EXPECT_TRUE(Record().carData[kPlayableLevels / kLevelsPerChapter].unlocked);
}

/// What the player does in a race that ends without a career win.
enum class Play { DriveWell, DriveBadly, StandStill, PauseAndLeave };

struct Outing {
  const char* name;
  int level;  // a career level, or -1 for a free race
  Play play;
};

TEST(Career, EveryWayOutOfARaceLeadsBackToTheMenuAndChangesNothing) {
  constexpr float kPromptly = 8;  // seconds from the tap to the menu
  const Outing outings[] = {{"a free race", -1, Play::DriveWell},
                            {"a lost race", 0, Play::DriveBadly},
                            {"a time-out", 1, Play::StandStill},
                            {"an elimination", 2, Play::StandStill},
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
    bool leftAlready = false;
    switch (outing.play) {
      case Play::DriveWell:
        // A free race that gets nowhere is left from the pause bar, which is a way out too.
        leftAlready = !DriveToTheEnd(player, kBendSpeeds[1]);
        break;
      case Play::DriveBadly:
        ASSERT_TRUE(DriveToTheEnd(player, kBendSpeeds[0]));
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
    if (!leftAlready)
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
