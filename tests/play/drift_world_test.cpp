#include "content/world/layout.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/vehicle/ai/ai_car_controller.h"
#include "game/vehicle/car_controller.h"
#include "tests/play/drift_driver.h"
#include "tests/play/menu.h"
#include "tests/play/road_driver.h"
#include "tests/play/steering.h"

namespace cs {
namespace {

/// Back in free roam with the clock at speed and the car under the player's control.
void ExpectRoaming(Player& player) {
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("MissionsButton"); }));
  EXPECT_EQ(Clock::Scale(), 1.f);
  const Vec3 before = player.Position();
  player.Hold(Key::Up, 2);
  EXPECT_GT(Distance(before, player.Position()), 3.f) << "the car does not answer";
  player.Hold(Key::Down, 2);
}

/// The coins still lying on the road, from the car on.
std::vector<Vec3> CoinsLeft(const Player& player) {
  std::vector<Vec3> coins;
  for (const Ref<SceneObject>& coin : FindAllWithTag("Coin")) {
    if (coin->IsActive()) coins.push_back(coin->Position());
  }
  std::ranges::sort(coins, {}, [&](Vec3 coin) { return Distance(coin, player.Position()); });
  return coins;
}

TEST(DriftWorld, TheCashRunIsOfferedInFreeRoamAndPaysForTheCoinsTakenInItsTime) {
  Player player("FreeFlight3");
  ASSERT_TRUE(player.WaitToSee("CASH RUN", 10));
  EXPECT_EQ(Clock::Scale(), 0.5f);
  const int balance = player.Balance();
  player.TapWhenReady("Accept");
  EXPECT_TRUE(player.WaitToSee("GO!", 6));
  const std::vector<Vec3> coins = CoinsLeft(player);
  ASSERT_FALSE(coins.empty());
  RoadDriver driver(player);
  driver.topSpeed = 60;
  driver.Follow(coins, 60, [&] { return !player.Sees("TIME!"); });
  driver.LetGo();
  ASSERT_TRUE(player.WaitToSee("TIME!", 50));
  const int taken = int(coins.size() - CoinsLeft(player).size());
  EXPECT_GT(taken, 20);
  EXPECT_EQ(player.Balance(), balance + 10 * taken);
  EXPECT_TRUE(player.Sees(ToText(SettingsStore::GetInt("Cash"))));
  player.TapWhenReady("Continue");
  EXPECT_TRUE(CoinsLeft(player).empty());
  ExpectRoaming(player);
}

// An offer that comes while the list is open waits for the list to close.
TEST(DriftWorld, TheCashRunOfferWaitsForTheScreenToBeFree) {
  Player player("FreeFlight3");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("MissionsButton"); }, 4));
  player.Tap("MissionsButton");
  player.Wait(8);
  EXPECT_FALSE(player.Sees("CASH RUN"));
  player.TapWhenReady("Back");
  ASSERT_TRUE(player.WaitToSee("CASH RUN", 3));
  EXPECT_EQ(Clock::Scale(), 0.5f);
  player.TapWhenReady("Reject");
  ExpectRoaming(player);
}

// Into the sea during a cash run: the run is over, and nothing of it goes on behind the wreck.
TEST(DriftWorld, AFallIntoTheSeaEndsTheCashRun) {
  Player player("FreeFlight3");
  ASSERT_TRUE(player.WaitToSee("CASH RUN", 10));
  player.TapWhenReady("Accept");
  ASSERT_TRUE(player.WaitToSee("GO!", 6));

  // Straight across to the quay, a short way from the start, and off its end.
  const world::Site& quay = world::Island().sites.quay;
  RoadDriver driver(player);
  const auto untilWrecked = [&] { return !player.CanTap("Retry"); };
  driver.Follow({quay.centre, quay.centre - Vec3(quay.size.x / 2 + 40, 0, 0)}, 40, untilWrecked);
  driver.LetGo();
  ASSERT_TRUE(player.WaitToSee("WIPED OUT", 5));
  const int cash = SettingsStore::GetInt("Cash");
  player.Wait(50);
  EXPECT_FALSE(player.Sees("TIME!")) << "the run's clock went on";
  EXPECT_EQ(SettingsStore::GetInt("Cash"), cash) << "coins taken under water";
  player.TapWhenReady("Retry");
  ExpectRoaming(player);
  EXPECT_FALSE(player.Sees("TIME!"));
  EXPECT_TRUE(CoinsLeft(player).empty());
}

/// Round the quarry's track after it, and into it once close: at where it will be in a moment, from behind.
void Ram(Player& player, const SceneObject& quarry, world::District district, const std::function<bool()>& done) {
  const world::Track& track = world::Island().TrackOf(district);
  std::vector<Vec3> line;
  for (float along = 0; along < track.line.Length(); along += 5) line.push_back(track.line.PointAt(along));
  Steering steering(player);
  const auto gap = [&] { return Length(Flat(quarry.Position() - player.Position())); };
  steering.closeTarget = [&]() -> std::optional<Vec3> {
    const Vec3 ahead = quarry.Position() + quarry.Get<Body>()->Velocity() * 0.3f;
    const bool close = gap() < 15 && std::abs(player.TurnTo(ahead)) < 35;
    return close ? std::optional(ahead) : std::nullopt;
  };
  // Up to it at the bends' pace, then a little faster than it, so as not to pass it by; past it, wait for it while it
  // is near, for a ram can leave the car off the line where the lead is misjudged.
  constexpr float kWaitWithin = 40;  // metres
  const auto pace = [&](float bend) {
    const float lap = track.line.Length();
    const float lead =
        std::fmod(track.line.Locate(player.Position()) - track.line.Locate(quarry.Position()) + lap, lap);
    if (lead > 5 && lead < 150 && gap() < kWaitWithin) return 0.f;
    return gap() < 30 ? std::min(bend, Length(quarry.Get<Body>()->Velocity()) + 5) : bend;
  };
  const auto refuelling = [&] {
    if (player.CanTap("Refill")) player.Tap("Refill");
    return done();
  };
  EXPECT_TRUE(steering.Follow(line, true, refuelling, 130, pace));
  steering.Release();
}

/// Along the road to a chase's offer, turning down the cash run on the way, and into the chase.
testing::AssertionResult AcceptTheChase(Player& player, const char* tag = "ChaseMission") {
  if (!player.WaitUntil([&] { return player.PlayerVehicle().has_value(); })) return testing::AssertionFailure();
  const Ref<SceneObject> offer = FindWithTag(tag);
  if (!offer) return testing::AssertionFailure() << "no chase offered";
  RoadDriver driver(player);
  driver.DriveTo(offer->Position(), 300, [&] {
    if (player.CanTap("Reject") && player.Sees("CASH RUN")) player.Tap("Reject");
    if (player.CanTap("Refill")) player.Tap("Refill");  // a tank lasts about a kilometre
    return !player.Sees("CHASE");
  });
  driver.LetGo();
  if (testing::AssertionResult seen = player.WaitToSee("CHASE", 5); !seen) return seen;
  player.TapWhenReady("Accept");
  return player.WaitToSee("GO!", 6);
}

TEST(DriftWorld, AChaseIsWonByRammingTheQuarryFiveTimes) {
  Player player("FreeFlight3");
  ASSERT_TRUE(AcceptTheChase(player));
  const Ref<SceneObject> quarry = FindWithTag("AiCar");
  ASSERT_TRUE(quarry);
  ASSERT_TRUE(quarry->Parent()->Get<Quorv1_AICarController>()) << "a simulated car with the AI driver";
  Ram(player, *quarry->Parent(), world::District::Docker, [&] { return player.Sees("TAKEDOWN!"); });
  ASSERT_TRUE(player.WaitToSee("TAKEDOWN!", 10));
  EXPECT_FALSE(quarry->Parent()->Get<Quorv1_CarControllerV3>()->engineRunning) << "the quarry's engine stopped";
  EXPECT_EQ(Clock::Scale(), 0.8f);
  player.TapWhenReady("Continue");
  ExpectRoaming(player);
  EXPECT_FALSE(FindWithTag("AiCar")) << "the wreck is cleared away";
}

TEST(DriftWorld, TheForestChasesArcadeQuarryIsWreckedBySevenRams) {
  Player player("FreeFlight3");
  ASSERT_TRUE(AcceptTheChase(player, "ChaseMission4"));
  const Ref<SceneObject> quarry = FindWithTag("NewAICar");
  ASSERT_TRUE(quarry);
  Ram(player, *quarry->Parent(), world::District::Forest, [&] { return player.Sees("TAKEDOWN!"); });
  ASSERT_TRUE(player.WaitToSee("TAKEDOWN!", 10));
  EXPECT_TRUE(FindObject("ChaseCar/Explosion")->IsActive());
  player.TapWhenReady("Continue");
  ExpectRoaming(player);
}

TEST(DriftWorld, AChaseIsLostWhenTheQuarryOutlastsTheClock) {
  Player player("FreeFlight3");
  ASSERT_TRUE(AcceptTheChase(player));
  const Ref<SceneObject> quarry = FindWithTag("AiCar");
  ASSERT_TRUE(quarry);
  const Vec3 start = quarry->Position();
  ASSERT_TRUE(player.WaitToSee("TIMES UP TRY AGAIN!", 130));
  EXPECT_GT(Distance(start, quarry->Position()), 50.f) << "the quarry drove off";
  EXPECT_FALSE(player.Sees("TAKEDOWN!"));
  player.TapWhenReady("Retry");
  ASSERT_TRUE(player.WaitUntil([] { return !FindWithTag("AiCar"); })) << "free roam begins again";
  player.Wait(1);  // the new scene settles
  ExpectRoaming(player);
}

// Into the sea during the chase by the docks: the quarry and the clock go with it.
TEST(DriftWorld, AFallIntoTheSeaEndsTheChase) {
  Player player("FreeFlight3");
  ASSERT_TRUE(AcceptTheChase(player));
  const world::Site& quay = world::Island().sites.quay;
  RoadDriver driver(player);
  const auto untilWrecked = [&] { return !player.CanTap("Retry"); };
  driver.DriveTo(quay.centre, 60, untilWrecked);
  driver.Follow({quay.centre - Vec3(quay.size.x / 2 + 40, 0, 0)}, 30, untilWrecked);
  driver.LetGo();
  ASSERT_TRUE(player.WaitToSee("WIPED OUT", 5));
  player.Wait(130);
  EXPECT_FALSE(player.Sees("TIMES UP TRY AGAIN!")) << "the chase's clock went on";
  EXPECT_FALSE(player.Sees("TAKEDOWN!"));
  player.TapWhenReady("Retry");
  ExpectRoaming(player);
  EXPECT_FALSE(FindWithTag("AiCar")) << "the quarry is gone";
  EXPECT_FALSE(player.Sees("TIMES UP TRY AGAIN!"));
}

TEST(DriftWorld, TheNewCarRunLendsTheHoverRacerFor45SecondsAndGivesTheCarBack) {
  Player player("FreeFlight3");
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  const Ref<SceneObject> offer = FindWithTag("Car1");
  ASSERT_TRUE(offer);
  RoadDriver driver(player);
  // A long way, on an advert's tank when the fuel runs out.
  for (int leg = 0; leg < 4 && !player.Sees("NEW CAR"); ++leg) {
    driver.DriveTo(offer->Position(), 600, [&] {
      if (player.CanTap("Reject") && player.Sees("CASH RUN")) player.Tap("Reject");
      return !player.Sees("NEW CAR") && !player.CanTap("Refill");
    });
    driver.LetGo();
    if (player.WaitUntil([&] { return player.CanTap("Refill"); }, 3)) {
      player.Tap("Refill");
      EXPECT_TRUE(player.WaitUntil([&] { return !player.CanTap("Refill"); }));
    }
  }
  ASSERT_TRUE(player.WaitToSee("NEW CAR", 5));
  EXPECT_EQ(Clock::Scale(), 0.f) << "the game waits for an answer";
  const Ref<SceneObject> car = player.VehicleObject();
  player.TapWhenReady("Accept");
  EXPECT_TRUE(player.WaitToSee("GO!", 6));
  ASSERT_TRUE(player.PlayerVehicle().has_value());
  EXPECT_NE(player.VehicleObject(), car) << "in the hover racer";
  const Vec3 parked = car->Position(), start = player.Position();
  player.Hold(Key::Up, 6);
  EXPECT_GT(Distance(start, player.Position()), 40.f);
  // Its time up, the racer goes back, and the car is where it was left.
  EXPECT_TRUE(player.WaitUntil([&] { return player.VehicleObject() == car; }, 45));
  EXPECT_LT(Distance(parked, player.Position()), 1.f);
  EXPECT_EQ(FindAllWithTag("Player").size(), 1u);
  // The tank ran dry on the long way here.
  player.Hold(Key::Up, 1);
  if (player.WaitUntil([&] { return player.CanTap("Refill"); }, 10)) {
    player.Tap("Refill");
    EXPECT_TRUE(player.WaitUntil([&] { return FindOn<UiImage>("Fuel/Fill")->FillAmount() > 0.99f; }));
  }
  ExpectRoaming(player);
  EXPECT_TRUE(FindWithTag("MainCamera")->IsActive());
}

TEST(DriftWorld, ADriftLevelRunsOutOfTimeIsExtendedAndWonAndTheNextOneFollows) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  player.Tap("DriftLevels");
  player.TapWhenReady("Level1");
  player.Tap("StartLevel");
  ASSERT_TRUE(player.WaitForScene("FreeFlight3", 30));
  ASSERT_TRUE(player.WaitToSee("DRIFT LEVELS"));
  player.TapWhenReady("Continue");
  ASSERT_TRUE(player.WaitToSee("DRIFT LEVEL 1"));
  EXPECT_TRUE(player.Sees("Docker Track"));
  player.TapWhenReady("Accept");
  // Parked, the clock runs out.
  ASSERT_TRUE(player.WaitToSee("HURRY!", 90));
  ASSERT_TRUE(player.WaitToSee("TIMES UP TRY AGAIN!", 25));
  EXPECT_FALSE(player.CanTap("CASH RUN")) << "no offer over a level";
  player.TapWhenReady("More time");
  EXPECT_TRUE(player.WaitUntil([&] { return !player.Sees("TIMES UP TRY AGAIN!"); }));

  // Drifted round the track, it is won with the time added.
  const int balance = player.Balance();
  DriftDriver driver(player);
  ASSERT_TRUE(driver.HasTrack());
  // One drift past the target, then straight on so that it ends cleanly and counts.
  const CarPhysics& car = *Config::MyPlayer->carPhysics;
  driver.Drive(100, [&] { return car.driftPoint < 1000; });
  driver.slip = 0;
  driver.Drive(10, [&] { return !player.Sees("LEVEL COMPLETE"); });
  ASSERT_TRUE(player.WaitToSee("LEVEL COMPLETE", 5));
  const int paid = player.Balance();
  // The target's worth, besides the coins that each drift pays as in free roam.
  player.Wait(2);
  EXPECT_TRUE(player.Sees("800"));
  EXPECT_GT(player.Balance(), balance + 800);
  player.Wait(1.5f);  // the balance counts up, and takes in the coins of the drift that ended after the win
  EXPECT_GE(player.Balance(), paid);
  EXPECT_EQ(MainMenuManager::instance->TotalDriftPoints->text, ToText(player.Balance())) << "as the coin counter";
  EXPECT_FALSE(player.Sees("TIMES UP TRY AGAIN!"));
  player.TapWhenReady("Continue");
  ASSERT_TRUE(player.WaitToSee("DRIFT LEVEL 2", 30));
  EXPECT_EQ(SettingsStore::GetInt("Levels"), 1);
  EXPECT_EQ(Clock::Scale(), 1.f);
}

TEST(DriftWorld, AnOfferIsNotCoveredByTheLowFrameRatePromptWhichWaitsUntilItIsAnswered) {
  Player player("FreeFlight3", {.fps = 8});
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  player.SetKey(Key::Up, true);
  ASSERT_TRUE(player.WaitToSee("CASH RUN", 10));
  player.Wait(15);
  EXPECT_FALSE(player.Sees("RUNNING SLOWLY"));
  EXPECT_EQ(Clock::Scale(), 0.5f);
  player.TapWhenReady("Reject");
  ASSERT_TRUE(player.WaitToSee("RUNNING SLOWLY", 20));
  EXPECT_FALSE(player.Sees("CASH RUN"));
  EXPECT_EQ(Clock::Scale(), 0.f);
  player.SetKey(Key::Up, false);
  player.TapWhenReady("No thanks");
  ExpectRoaming(player);
}

/// From the main menu's list of drift levels into the first one, its offer taken.
void StartFirstLevel(Player& player) {
  ReachHomeScreen(player);
  player.Tap("DriftLevels");
  player.TapWhenReady("Level1");
  player.Tap("StartLevel");
  ASSERT_TRUE(player.WaitForScene("FreeFlight3", 30));
  if (player.WaitToSee("DRIFT LEVELS", 5)) player.TapWhenReady("Continue");
  ASSERT_TRUE(player.WaitToSee("DRIFT LEVEL 1"));
  player.TapWhenReady("Accept");
}

TEST(DriftWorld, ADriftLevelThatRunsOutOfTimeIsTriedAgainWithTheFullTime) {
  Player player("MainMenu");
  StartFirstLevel(player);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(player.WaitToSee("TIMES UP TRY AGAIN!", 120));
  const Vec3 stopped = player.Position();
  player.Hold(Key::Up, 2);
  EXPECT_LT(Distance(stopped, player.Position()), 2.f) << "the car is held once the time is up";
  player.TapWhenReady("Retry");
  ASSERT_TRUE(player.WaitToSee("DRIFT LEVEL 1", 30)) << "the same level again";
  EXPECT_EQ(Clock::Scale(), 1.f);
  player.TapWhenReady("Accept");
  player.Wait(1);
  EXPECT_TRUE(player.Sees("01:2")) << "the whole time to go";
  EXPECT_FALSE(player.Sees("TIMES UP TRY AGAIN!"));
  const Vec3 start = player.Position();
  player.Hold(Key::Up, 3);
  EXPECT_GT(Distance(start, player.Position()), 10.f);
  EXPECT_EQ(SettingsStore::GetInt("Levels"), 0);
}

}  // namespace
}  // namespace cs
