/*
 * Plays the garage and the race menus by tapping buttons, then checks the saved record, the
 * balance on show, or the car and level that load. The garage tests that buy something start with
 * an exact purse and restart the game, so what was paid for has to come back from storage. Other
 * tests go on from a menu into a scene and look at what stands there. Order matters throughout: a
 * test reaches the home screen before opening a menu, and waits for a scene or a car before
 * looking for its objects.
 */
#include "content/cars/car_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/race_kit/vehicle_selection.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

// Together they make 10905 coins. The first test spends them in steps: 905 are left after the car,
// 500 after the upgrade and 0 after the sticker.
constexpr int kSecondCarPrice = 10000, kFirstSpeedUpgrade = 405, kStickerPrice = 500;

/// A player who has saved up exactly for the second car, a speed upgrade and one sticker.
DriverOptions SavedUp() {
  return {.setUp = [] {
    // A balance already stored is left alone, so running this again over a saved game does not
    // refill what was spent.
    if (!SettingsStore::Has("coins"))
      SettingsStore::SetInt("coins", kSecondCarPrice + kFirstSpeedUpgrade + kStickerPrice);
  }};
}

// Asks for the handler on each call instead of keeping a reference, so a check made after a
// restart reads the current instance.
const GameData& Record() { return DataHandler::Instance->data; }

// For purchases that ask for confirmation. The speed upgrade takes its coins on a single tap, so
// the test below does not send it through here.
void Buy(Player& player, std::string_view button) {
  player.TapWhenReady(button);
  player.TapWhenReady("Confirm");
  player.Wait(0.3f);
}

TEST(RaceKitGarage, WhatIsPaidForLastsAndWhatIsTriedOnDoesNot) {
  Player player("MainMenu", SavedUp());
  ReachHomeScreen(player);
  player.TapWhenReady("Garage");
  player.TapWhenReady("NextCar");
  Buy(player, "BuyCar");
  EXPECT_EQ(player.Balance(), kFirstSpeedUpgrade + kStickerPrice);
  EXPECT_FALSE(player.CanTap("BuyCar")) << "a bought car is not offered again";

  player.TapWhenReady("UpgradeSPEED");
  EXPECT_EQ(player.Balance(), kStickerPrice);
  player.TapWhenReady("BonnetTab");
  // Buttons count from one and the record from zero: Bonnet3 is saved as sticker 2, and Bonnet5
  // further down would be sticker 4.
  player.TapWhenReady("Bonnet3");
  Buy(player, "BuyPart");
  EXPECT_EQ(player.Balance(), 0) << "exactly the price is enough";
  EXPECT_FALSE(player.CanTap("BuyPart"));

  // Tried on, not paid for: another sticker, a rim and a locked car.
  player.TapWhenReady("Bonnet5");
  player.TapWhenReady("BuyPart");
  EXPECT_TRUE(player.WaitToSee("NOT ENOUGH COINS"));
  player.Press(kBackKey);
  player.TapWhenReady("RimTab");
  player.TapWhenReady("Rim4");
  player.TapWhenReady("NextCar");
  EXPECT_TRUE(player.CanTap("BuyCar"));
  // Back to the bought car and on to the locked one again, so the garage is left while it shows
  // car 2. The selection must still be car 1.
  player.TapWhenReady("PreviousCar");
  player.TapWhenReady("NextCar");
  player.Press(kBackKey);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Garage"); }));

  // Run once before the restart and once after it. The same expectations must hold both times: the
  // first run shows that trying things on changed nothing, the second that the purchases were
  // stored.
  const auto expectAsLeft = [&] {
    EXPECT_EQ(player.Balance(), 0);
    EXPECT_EQ(Record().selectedCar, 1);
    EXPECT_EQ(DataHandler::Instance->selectedCarIndex, 1);
    const CarData& car = Record().carData[1];
    EXPECT_TRUE(car.bought);
    EXPECT_EQ(car.SpeedUpgradeCount, 2);
    EXPECT_FLOAT_EQ(car.carSpeed, 90);
    EXPECT_EQ(car.bonnetSticker, 2);
    EXPECT_EQ(car.wheelRim, 0);
    EXPECT_EQ(Record().bonnetStickers[2], 1);
    EXPECT_EQ(Record().bonnetStickers[4], 0);
    EXPECT_FALSE(Record().carData[2].unlocked);
  };
  expectAsLeft();
  player.Restart();
  ReachHomeScreen(player);
  expectAsLeft();
  player.TapWhenReady("Garage");
  EXPECT_TRUE(player.WaitToSee("Kestrel"));
  EXPECT_FALSE(player.CanTap("BuyPart"));
}

/// The paint of the car that the garage shows.
Color ShowcasePaint(int car) { return FindOfType<VehicleSelection>()->carMaterialIndexes.at(car)->MainColor(); }

/// The player's car in free roam: its kind, known by the shape of its bodywork, and its paint.
struct DrivenCar {
  cars::Kind kind;
  Color paint;
};

// Needs the player's car to be in the scene already, since the body found is used without a check.
DrivenCar DrivenCarNow() {
  const Ref<MeshRenderer> body = FindOn<MeshRenderer>("Player/Chassis/Body");
  // Builds a model of that kind on a temporary object and tells how far its bounding box differs
  // in size from the driven body's; the right kind comes out closest to 0.
  const auto misfit = [&](int kind) {
    SceneObject& probe = SceneObject::Create("Probe");
    const float difference =
        Length(cars::BuildCarModel(probe, {cars::Kind(kind)}).body->mesh->bounds.Size() - body->mesh->bounds.Size());
    // Removed after measuring, or each comparison would leave another model standing in the scene.
    probe.Destroy();
    return difference;
  };
  int nearest = 0;
  for (int kind = 1; kind < cars::kPlayerCarCount; ++kind) {
    // On a tie the lower kind stays, because the comparison is strict.
    if (misfit(kind) < misfit(nearest)) nearest = kind;
  }
  return {cars::Kind(nearest), body->materials.front()->MainColor()};
}

TEST(RaceKitGarage, TheCarBoughtIsTheOneDrivenAndItsPaintLasts) {
  Player player("MainMenu", SavedUp());
  ReachHomeScreen(player);
  player.Tap("FreeRoam");
  ASSERT_TRUE(player.WaitForScene("FreeFlight3"));
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  EXPECT_EQ(DrivenCarNow().kind, cars::Kind::Hatchback) << "the first car, before any is bought";

  player.Restart("MainMenu");
  ReachHomeScreen(player);
  player.TapWhenReady("Garage");
  player.TapWhenReady("NextCar");
  Buy(player, "BuyCar");
  player.TapWhenReady("PaintTab");
  player.TapWhenReady("Paint4");
  // A copy of the colour, taken from the showcase before leaving, to compare after the restart
  // with both the garage and the driven car.
  const Color paint = ShowcasePaint(1);
  player.Press(kBackKey);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Garage"); }));

  player.Restart();
  ReachHomeScreen(player);
  player.TapWhenReady("Garage");
  EXPECT_TRUE(player.WaitToSee("Kestrel"));
  EXPECT_EQ(Record().carData[1].color, 3);
  EXPECT_EQ(ShowcasePaint(1), paint) << "the garage shows the saved paint";
  player.Press(kBackKey);
  ReachHomeScreen(player);
  player.Tap("FreeRoam");
  ASSERT_TRUE(player.WaitForScene("FreeFlight3"));
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  const DrivenCar driven = DrivenCarNow();
  EXPECT_EQ(driven.kind, cars::Kind::Coupe);
  EXPECT_EQ(driven.paint, paint);
}

TEST(RaceKitGarage, TheCareerIsRacedInThePaintChosenInTheGarage) {
  Player player("MainMenu", SavedUp());
  ReachHomeScreen(player);
  player.TapWhenReady("Garage");
  player.TapWhenReady("PaintTab");
  player.TapWhenReady("Paint5");
  const Color paint = ShowcasePaint(0);
  player.Press(kBackKey);
  ReachHomeScreen(player);
  player.TapWhenReady("Career");
  player.TapWhenReady("RaceLevel1");
  player.TapWhenReady("StartRace");
  ASSERT_TRUE(player.WaitForScene("HarbourCircuit", 30));
  Ref<MeshRenderer> body;
  // The condition also assigns: the wait ends once the lookup finds the body, which is then ready
  // for the check below.
  ASSERT_TRUE(player.WaitUntil([&] { return bool(body = FindOn<MeshRenderer>("You/Ship Body/Chassis/Body")); }));
  EXPECT_EQ(body->materials.front()->MainColor(), paint);
}

// Starts without the saved-up coins. Being unlocked and being bought are separate flags, and the
// video may set just the first; the car can then be painted although no coin was paid.
TEST(RaceKitGarage, ARewardedVideoUnlocksTheCarWithoutBuyingIt) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  player.TapWhenReady("Garage");
  player.TapWhenReady("NextCar");
  player.TapWhenReady("BuyCar");
  EXPECT_TRUE(player.WaitToSee("NOT ENOUGH COINS"));
  player.Press(kBackKey);
  player.TapWhenReady("WatchForCar");
  ASSERT_TRUE(player.WaitUntil([&] { return Record().carData[1].unlocked; }));
  EXPECT_FALSE(Record().carData[1].bought);
  EXPECT_EQ(player.Balance(), 0);
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("PaintTab"); }));
}

TEST(FreeRaceMenu, LapsWrapAndADriftRaceHasNone) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  player.TapWhenReady("FreeRace");
  player.TapWhenReady("LapsLeft");
  EXPECT_TRUE(player.WaitToSee("Laps 4"));
  player.TapWhenReady("LapsRight");
  EXPECT_TRUE(player.WaitToSee("Laps 1"));
  // Three presses reach the drift race, where laps cannot be changed; a fourth moves on to a type
  // that has them again.
  for (int press = 0; press < 3; ++press) player.TapWhenReady("RaceTypeRight");
  EXPECT_TRUE(player.WaitToSee("Drift"));
  EXPECT_FALSE(player.CanTap("LapsLeft"));
  player.TapWhenReady("RaceTypeRight");
  EXPECT_TRUE(player.CanTap("LapsLeft"));
  player.Press(kBackKey);
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Career"); }));
}

TEST(RaceMenus, TheCareerAndAFreeRaceEachLoadTheirTrack) {
  Player player("MainMenu");
  const std::vector<LevelData>& levels = RuntimeData::Instance().levels;
  // Without this, reading the first level below would run past the end of an empty list.
  if (levels.empty() || RuntimeData::Instance().allManagerPrefabs.empty()) GTEST_SKIP() << "no race levels yet";
  ReachHomeScreen(player);
  player.TapWhenReady("Career");
  player.TapWhenReady("RaceLevel1");
  EXPECT_TRUE(player.Sees(levels[0].levelNames));
  player.TapWhenReady("StartRace");
  ASSERT_TRUE(player.WaitForScene(levels[0].sceneName));
  EXPECT_FALSE(DataHandler::Instance->freeMode);
  EXPECT_EQ(DataHandler::Instance->selectedLevelIndex, 0);

  player.Restart("MainMenu");
  ReachHomeScreen(player);
  player.TapWhenReady("FreeRace");
  EXPECT_TRUE(player.Sees("Harbour Circuit"));
  player.TapWhenReady("TrackRight");
  EXPECT_TRUE(player.WaitToSee("Alpine Pass")) << "the track is named as a player reads it";
  EXPECT_FALSE(player.Sees("AlpinePass"));
  player.TapWhenReady("LapsRight");
  player.TapWhenReady("LapsRight");
  player.TapWhenReady("StartFreeRace");
  ASSERT_TRUE(player.WaitForScene("AlpinePass"));
  EXPECT_TRUE(DataHandler::Instance->freeMode);
  // The free race is found in the last level. Laps start at 1, so the two presses of LapsRight
  // make 3.
  const LevelData& race = RuntimeData::Instance().levels.back();
  EXPECT_EQ(race.sceneName, "AlpinePass");
  EXPECT_EQ(race.laps, 3);
  EXPECT_FLOAT_EQ(race.levelTime, 220);
  EXPECT_EQ(race.driftAmount, 1500);
}

}  // namespace
}  // namespace cs
