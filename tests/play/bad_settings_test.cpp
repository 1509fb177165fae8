/*
 * Starts the game on a settings file with one bad value in it and checks that it can still be
 * played. BadSetting runs twice for each bad value: once over the general keys, from the boot
 * screen to the road, and once over the tuning keys of the workshop's car. The BadStars tests
 * store star counts that are too high and look at what the menus make of them. The file is written
 * while no player is running on its folder, so that the next start reads it.
 */
#include <fstream>

#include "engine/scene/find.h"
#include "engine/storage/temporary_folder.h"
#include "game/vehicle/cameras/camera.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

// Each key that the menu and the road read, and a few of each family of keys.
constexpr std::string_view kKeys[] = {"sceneOnOnce",
                                      "openspin",
                                      "selectedProfile",
                                      "userName",
                                      "Profile",
                                      "MainMenu",
                                      "oneTimeSpin",
                                      "already_rate",
                                      "findstars",
                                      "IsPlay",
                                      "ModeBtn",
                                      "Levels",
                                      "Mission",
                                      "Modes",
                                      "playMode",
                                      "coins",
                                      "Cash",
                                      "openOnce",
                                      "tutorial",
                                      "checklowfps",
                                      "pubprovider",
                                      "DriftPoint",
                                      "car",
                                      "tire",
                                      "renderer",
                                      "lefthand",
                                      "pad",
                                      "quality",
                                      "muteall",
                                      "mutemusic",
                                      "smokecolor-r",
                                      "maxspeed",
                                      "distancekm",
                                      "lastposX",
                                      "lastposY",
                                      "lastposZ",
                                      "fuel",
                                      "mission_1",
                                      "mission_24",
                                      "star-1",
                                      "UnlockMode2",
                                      "dailyRewardDay",
                                      "dailyRewardTime",
                                      "VemboAdvertData",
                                      "secfirstlaunch"};

// Of each car's tuning, which the workshop loads, after the car's name.
constexpr std::string_view kTuningKeys[] = {"_FrontCamber",
                                            "_RearCamber",
                                            "_FrontSuspensionsDistance",
                                            "_RearSuspensionsDistance",
                                            "_FrontSuspensionsSpring",
                                            "_RearSuspensionsSpring",
                                            "_FrontSuspensionsDamper",
                                            "_RearSuspensionsDamper",
                                            "_MaximumSpeed",
                                            "_MaximumBrake",
                                            "_MaximumTorque",
                                            "_GearShiftingThreshold",
                                            "_ClutchingThreshold",
                                            "_CounterSteering",
                                            "_ABS",
                                            "_ESP",
                                            "_TCS",
                                            "_SH",
                                            "NOS",
                                            "Turbo",
                                            "ExhaustFlame",
                                            "SteeringSensitivity",
                                            "RevLimiter",
                                            "ClutchMargin",
                                            "_DrivetrainMode",
                                            "_HeadlightsColor",
                                            "_WheelsSmokeColor"};

// As they stand in the file: the wrong type, huge, negative, not a number, empty.
constexpr std::string_view kBadValues[] = {R"("eleven")", "2147483647", "-2147483648", "3.4e38",
                                           "-1",          "-1.5",       R"("NaN")",    R"("")"};

// Opening the stream empties the file, so each call leaves a single key in it. The value goes in
// unquoted, which is why the strings among the bad values bring their own quotes: coins and -1
// give {"coins": -1}. The stream is a temporary and closes at the end of the statement, so the
// file is complete before a player starts.
void WriteSetting(const std::filesystem::path& folder, std::string_view key, std::string_view value) {
  std::ofstream(folder / "settings.json") << "{\"" << key << "\": " << value << "}\n";
}

/// From the boot screen to the home screen, into free roam and away down the road.
void BootAndDrive(Player& player) {
  // The boot may lead to either scene, so both are accepted and the choices of the first run are
  // made only where it appears.
  ASSERT_TRUE(player.WaitUntil([&] { return player.Scene() == "FirstRun" || player.Scene() == "MainMenu"; }));
  if (player.Scene() == "FirstRun") {
    player.TapWhenReady("LOW");
    player.Tap("Continue");
  }
  ReachHomeScreen(player);
  player.Tap("FreeRoam");
  ASSERT_TRUE(player.WaitForScene("FreeFlight3"));
  // The scene can be there before the player has a vehicle, and a position is only of use once
  // there is one.
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  player.Wait(1);
  // An offer may come up shortly after the start. It is turned down if it is there and not missed
  // if it is not.
  if (player.CanTap("Reject")) player.TapWhenReady("Reject");
  const Vec3 start = player.Position();
  player.Hold(Key::Up, 3);
  // An infinite position would pass the check of the distance, so this has to be asked first.
  ASSERT_TRUE(IsFinite(player.Position()));
  EXPECT_GT(Distance(player.Position(), start), 10.f) << player.DescribeScreen();
}

// The parameter only views its text, which is fine for the constants of kBadValues as they last
// for the whole run.
class BadSetting : public testing::TestWithParam<std::string_view> {};

TEST_P(BadSetting, InAnyKeyStillLetsTheGameReachTheMenuAndTheRoad) {
  for (const std::string_view key : kKeys) {
    SCOPED_TRACE(Concat(key, " = ", GetParam()));
    // A new folder for each key keeps what the game saved in one round out of the next. It is
    // declared before the player, so it is removed after the player has gone.
    const TemporaryFolder folder;
    WriteSetting(folder.Path(), key, GetParam());
    Player player("Boot", {.dataFolder = folder.Path()});
    BootAndDrive(player);
    // A failed assertion in BootAndDrive leaves only that function. Without this line the loop
    // would go on through the remaining keys.
    if (HasFatalFailure()) return;
  }
}

TEST_P(BadSetting, InAnyTuningKeyLeavesTheWorkshopCarDriving) {
  const TemporaryFolder folder;
  // The first start has no bad value in its folder. It serves to learn the car's name, with which
  // the tuning keys begin.
  Player player("Workshop", {.dataFolder = folder.Path()});
  GetIntoTheFirstCar(player);
  const std::string car = FindOfType<Quorv1_Camera>()->playerCar->Name();
  for (const std::string_view suffix : kTuningKeys) {
    SCOPED_TRACE(Concat(car, suffix, " = ", GetParam()));
    // Quitting comes before the writing and the restart after it, so the running game neither
    // misses the new value nor saves over it. As the file is replaced, the previous suffix is gone
    // and each one is tried alone.
    player.Quit();
    WriteSetting(folder.Path(), Concat(car, suffix), GetParam());
    player.Restart();
    GetIntoTheFirstCar(player);
    player.Tap("Tune");
    // The stored tuning is put on the car by this button, so without it the bad value might never
    // reach the wheels and the engine.
    player.TapWhenReady("Load");
    player.Tap("Drive");
    player.Hold(Key::Up, 3);
    ASSERT_TRUE(IsFinite(player.Position()));
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(player.errors.Errors().empty()) << player.errors.Errors().front();
    player.Hold(Key::Down, 2);
  }
}

// Test names may hold only letters, digits and underscores, which the values themselves break, so
// the index is used: the first is Value0.
std::string ValueName(const testing::TestParamInfo<std::string_view>& value) { return Concat("Value", value.index); }

// Eight values and two tests make sixteen runs, and the empty prefix leaves the suite's name as it
// is.
INSTANTIATE_TEST_SUITE_P(, BadSetting, testing::ValuesIn(kBadValues), ValueName);

// A mission's best is at most three stars: more, as an edited file may hold, counts as none, so that it opens no row
// of the mission list and brings no closer the prompt that asks for a rating.
TEST(BadStars, OfOneMissionOpenNoRowOfTheList) {
  const TemporaryFolder folder;
  WriteSetting(folder.Path(), "mission_1", "99");
  Player player("FreeFlight3", {.dataFolder = folder.Path()});
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("MissionsButton"); }, 4));
  player.Tap("MissionsButton");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Mission1"); }));
  // The first row is open without any stars. Finding its last mission also proves that the list is
  // showing, so the missing sixth is not just a list that has yet to appear.
  EXPECT_TRUE(player.CanTap("Mission5"));
  EXPECT_FALSE(player.CanTap("Mission6")) << "the second row opened";
}

// Ten bonus stars lie hidden on the island: a count of more, as an edited file may hold, is shown as none found.
TEST(BadStars, FoundBeyondTheTenAreShownAsNone) {
  const TemporaryFolder folder;
  // 99 is not cut down to 10: the whole count is dropped, and the menu shows 0.
  WriteSetting(folder.Path(), "findstars", "99");
  Player player("MainMenu", {.dataFolder = folder.Path()});
  ReachHomeScreen(player);
  EXPECT_TRUE(player.Sees("Bonus $ found : 0 / 10"));
}

}  // namespace
}  // namespace cs
