/*
 * Checks the prices of upgrades, the level shown for an amount of experience and the refusal to
 * start a locked level. The prices come from static functions and need no scene; the other tests
 * open the main menu and call the objects they find there.
 */
#include "engine/scene/find.h"
#include "game/frontend/race_kit/vehicle_selection.h"
#include "game/race/menus/level_selection.h"
#include "game/race/menus/main_menu.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

TEST(RaceGarage, UpgradePricesClimbWithEachUpgrade) {
  const struct {
    int (*price)(int);
    int first, second, third;
  } rows[] = {{&VehicleSelection::SpeedPrice, 405, 642, 811},
              {&VehicleSelection::AccelPrice, 474, 752, 948},
              {&VehicleSelection::HandlingPrice, 534, 847, 1069}};
  for (const auto& row : rows) {
    EXPECT_EQ(row.price(1), row.first);
    EXPECT_EQ(row.price(2), row.second);
    EXPECT_EQ(row.price(3), row.third);
  }
}

TEST(RaceGarage, ThePlayersLevelGrowsFourTimesForEachTwelvefoldOfExperience) {
  Player player("MainMenu");
  const Ref<MainMenu> manager = FindOfType<MainMenu>();
  // The level is four times the base-12 logarithm, rounded down: 11 gives 3.86 and so 3, and two
  // thousand million gives 34.5 and so 34. Zero and less have no logarithm and count as level 0.
  for (const auto& [xp, level] : {std::pair{12, 4}, {144, 8}, {11, 3}, {0, 0}, {-5, 0}, {2000000000, 34}}) {
    manager->UpdateXP(xp);
    EXPECT_EQ(manager->levTxt->text, Concat("Lev ", level)) << xp;
    EXPECT_FALSE(manager->titleTxt->text.empty()) << "past the list the last title stays";
  }
}

// The career's pages let no locked level be picked; the menu itself holds to that as well.
TEST(RaceMenus, NoLevelOfALockedChapterStarts) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  player.TapWhenReady("Career");
  LevelSelection& career = *FindOfType<LevelSelection>();
  career.SelectLevel(GameData::kLevelsPerChapter);  // the second chapter's first
  EXPECT_FALSE(career.CanStart());
  career.StartLevel();
  EXPECT_FALSE(career.IsStarting());
  // A refused start leaves the menu usable: picking an open level makes it ready again.
  career.SelectLevel(0);
  EXPECT_TRUE(career.CanStart());
}

}  // namespace
}  // namespace cs
