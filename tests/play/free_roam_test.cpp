#include "content/world/layout.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/player/extras/gyro_manage.h"
#include "tests/play/road_driver.h"

namespace cs {
namespace {

using world::District;

std::string Describe(Vec3 point) { return Concat(point.x, ", ", point.y, ", ", point.z); }

/// Full when the bar is.
float Fuel() {
  const auto gauge = FindOn<UiImage>("Fuel/Fill");
  return gauge ? gauge->FillAmount() : 0;
}

/// Full gas, the wheel turned to that side with the handbrake pulled a moment, the slide held a second, and caught
/// with the wheel the other way before it meets the kerb; back to a stop after.
void ThrowIntoADrift(Player& player, Key side = Key::Right) {
  const Key other = side == Key::Right ? Key::Left : Key::Right;
  player.KeyDown(Key::Up);
  player.KeyDown(side);
  player.Hold(Key::Space, 0.3f);
  player.KeyUp(side);
  player.Wait(1);
  player.KeyUp(Key::Up);
  player.Hold(other, 0.4f);
  player.Hold(Key::Down, 2);
}

/// The free-roam scene with a driver that sends the cash-run offer away and fills a dry tank with the advert.
struct Roamer {
  Player player{"FreeFlight3"};
  RoadDriver driver{player};
  int refills = 0;

  Roamer() {
    EXPECT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
    player.Wait(1);
  }
  bool Aside() {
    if (player.CanTap("Reject")) {
      driver.LetGo();
      player.TapWhenReady("Reject");  // the cash run, another time
    }
    if (Config::Step == Config::stepRefuel) {
      driver.LetGo();
      player.TapWhenReady("Go");  // a pit stop, on coming to rest at a filling station
    }
    if (player.CanTap("Refill")) {
      driver.LetGo();
      player.TapWhenReady("Refill");
      EXPECT_TRUE(player.WaitUntil([&] { return Fuel() > 0.99f && !player.CanTap("Refill"); }));
      ++refills;
    }
    return true;
  }
  bool DriveTo(Vec3 point, float seconds = 900) {
    return driver.DriveTo(point, seconds, [this] { return Aside(); });
  }
  /// By road to the nearest, then straight on to it.
  bool GoOffRoadTo(Vec3 point, float seconds = 300) {
    std::vector<Vec3> route = world::Island().Route(player.Position(), point, 2);
    route.push_back(point);
    const bool isThere = driver.Follow(route, seconds, [this] { return Aside(); });
    // Off the road, the next thing may be the sea: stop, and back away from it.
    player.KeyDown(Key::Down);
    EXPECT_TRUE(player.WaitUntil([&] { return driver.ForwardSpeed() < 1; }, 5));
    player.Wait(2);
    player.KeyUp(Key::Down);
    return isThere;
  }
};

TEST(FreeRoam, ADriveRoundTheIsland) {
  Roamer roamer;
  Player& player = roamer.player;
  const world::Layout& island = world::Island();

  // The nearest star that lies by the road pays once.
  const auto nearest = [&](const auto& places, const auto& positionOf) {
    return *std::ranges::min_element(places, {}, [&](const auto& place) {
      const Vec3 position = positionOf(place);
      return Distance(position, player.Position()) + (island.Clearance({position.x, position.z}) > 0 ? 1e5f : 0);
    });
  };
  const Vec3 star = nearest(island.stars, std::identity{});
  const int before = player.Balance();
  ASSERT_TRUE(roamer.GoOffRoadTo(star)) << Describe(player.Position());
  EXPECT_TRUE(player.WaitToSee("(Bonus : 1 / 10)", 3));
  EXPECT_GE(player.Balance(), before + 10000);
  EXPECT_TRUE(roamer.DriveTo(island.start.position));
  ASSERT_TRUE(roamer.GoOffRoadTo(star));
  player.Wait(2);
  EXPECT_EQ(SettingsStore::GetInt("findstars"), 1) << "a second time";

  // Water, off the end of the quay: the car comes back on land.
  const world::Site& quay = island.sites.quay;
  const auto untilWrecked = [&] { return !player.CanTap("Retry") && roamer.Aside(); };
  roamer.driver.DriveTo(quay.centre, 600, untilWrecked);
  roamer.driver.Follow({quay.centre - Vec3(quay.size.x / 2 + 40, 0, 0)}, 30, untilWrecked);
  player.TapWhenReady("Retry");
  EXPECT_TRUE(player.WaitUntil([&] { return player.Position().y > island.seaLevel + 1 && player.Speed() < 1; }, 10));
  EXPECT_LT(island.Clearance({player.Position().x, player.Position().z}), 3.f) << "back on a road";

  // A drift on the long straight west of the city pays.
  const Vec3 straight(-560, 0, -717);
  EXPECT_TRUE(roamer.DriveTo(straight));
  roamer.driver.topSpeed = 70;
  roamer.driver.Follow({straight + Vec3(120, 0, 0)}, 30, [&] { return roamer.driver.KmH() < 65; });

  const int beforeDrift = player.Balance();
  ThrowIntoADrift(player, Key::Left);  // away from the filling station on the right
  EXPECT_TRUE(player.WaitUntil([&] { return player.Balance() > beforeDrift; }, 5)) << "paid for the drift";

  // A filling station fills a tank that is part used.
  const world::FillingStation& station = nearest(island.stations, [](const auto& it) { return it.pose.position; });
  EXPECT_TRUE(roamer.DriveTo(station.pose.position - station.pose.rotation * kForward * 25.f));
  EXPECT_LT(Fuel(), 0.99f);
  float fullest = 0;
  EXPECT_TRUE(roamer.driver.Follow({station.pose.position + station.pose.rotation * kForward * 12.f}, 20,
                                   [&] { return fullest = std::max(fullest, Fuel()), true; }));
  EXPECT_GT(fullest, 0.999f) << "at the station";

  for (int spot = 1; spot <= 8; ++spot) {
    const world::Track& track = island.TrackOf(District(spot));
    SCOPED_TRACE(track.name);
    EXPECT_TRUE(roamer.DriveTo(track.respawn.position)) << Describe(player.Position());
  }
  EXPECT_GT(roamer.refills, 0) << "never ran dry";
  EXPECT_EQ(player.Scene(), "FreeFlight3");

  const int balance = player.Balance();
  player.Restart();
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  EXPECT_EQ(player.Balance(), balance);
}

// The highway's drifts pay as the island's do.
TEST(FreeRoam, ADriftOnTheHighwayPays) {
  Player player("Highway");
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  player.Wait(1);
  const world::Layout& highway = world::Highway();
  const world::RoadPoint here = highway.NearestRoad(player.Position());
  const world::Road& road = highway.roads[here.road];
  const bool isAlong = Dot(road.line.DirectionAt(here.distance), FindObject("Player")->Forward()) >= 0;
  RoadDriver driver(player);
  driver.topSpeed = 70;
  // In the right-hand lane: the middle of the road is its barrier.
  const float way = isAlong ? 1.f : -1.f;
  driver.Follow(road.line.Stretch(here.distance, here.distance + way * 400, 4, way * road.width / 4), 30,
                [&] { return driver.KmH() < 65; });
  ASSERT_GE(driver.KmH(), 65.f);
  const int before = player.Balance();
  ThrowIntoADrift(player);
  EXPECT_TRUE(player.WaitUntil([&] { return player.Balance() > before; }, 5)) << "paid for the drift";
}

// The button under the map, or the key L, switches the car's light bar and siren; a mission that takes the controls
// puts them out.
TEST(FreeRoam, TheSirenButtonSwitchesTheLightBarAndTheSiren) {
  Roamer roamer;
  Player& player = roamer.player;
  roamer.Aside();
  const GyroManage& lights = *FindOn<GyroManage>("Player");
  const AudioSource& siren = *lights.audioSiren->Get<AudioSource>();
  const auto expectOn = [&](bool on) {
    EXPECT_EQ(lights.isActive, on);
    EXPECT_EQ(lights.gyro1->isActive, on);
    EXPECT_EQ(siren.IsPlaying(), on);
  };
  expectOn(false);
  player.Tap("Siren");
  player.RunFrame();
  expectOn(true);
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady) << "play starts on the pedals and the wheel alone";
  player.Press(Key::L);
  player.RunFrame();
  expectOn(false);
  player.Press(Key::L);
  player.RunFrame();
  expectOn(true);
  player.TapWhenReady("MissionsButton");
  player.TapWhenReady("Mission1");
  expectOn(false);
}

// Pulled in and stopped at a filling station, the car makes a pit stop: the refuel pause, its card, and on again.
TEST(FreeRoam, StoppingAtAFillingStationMakesAPitStop) {
  Roamer roamer;
  Player& player = roamer.player;
  const world::Layout& island = world::Island();
  const world::FillingStation& station = *std::ranges::min_element(
      island.stations, {}, [&](const auto& each) { return Distance(each.pose.position, player.Position()); });
  const Vec3 before = station.pose.position - station.pose.rotation * kForward * 25.f;
  const auto stopAtThePumps = [&] {
    EXPECT_TRUE(roamer.DriveTo(before));
    EXPECT_TRUE(roamer.driver.Follow({station.pose.position}, 20));
    player.Hold(Key::Down, 1.5f);
  };
  stopAtThePumps();
  ASSERT_TRUE(player.WaitToSee("FILLING UP", 2));
  EXPECT_EQ(Config::Step, Config::stepRefuel);
  ASSERT_TRUE(player.WaitToSee("PIT STOP", 5));
  EXPECT_TRUE(player.WaitToSee("REFUEL", 1));
  EXPECT_TRUE(player.Sees("Total Distance : "));
  EXPECT_TRUE(player.Sees("Max Speed : "));
  EXPECT_TRUE(player.Sees("Bonus $$$ found : 0 / 10"));
  player.TapWhenReady("Go");
  EXPECT_FALSE(player.Sees("PIT STOP"));
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);

  // Standing on at the pumps is not another stop; driving off and coming back is.
  player.Wait(3);
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
  stopAtThePumps();
  EXPECT_TRUE(player.WaitToSee("PIT STOP", 7));
  player.TapWhenReady("Go");
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("MissionsButton"); }));
}

// Each way to steer keeps only its own finger pad of the two under the driving controls.
TEST(FreeRoam, KeepsTheSteeringPadOfTheControlMode) {
  struct Case {
    int mode;
    bool rightPad, steerPad;
  };
  for (const Case& sample : {Case{Config::padTilt, false, false}, Case{Config::padButtons, true, false},
                             Case{Config::padWheel, false, true}}) {
    SCOPED_TRACE(sample.mode);
    Player player("FreeFlight3", {.setUp = [&] { SettingsStore::SetInt("pad", sample.mode); }});
    ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
    player.Wait(1);
    EXPECT_EQ(FindObject("AllControl/GuiControl/RightPad")->IsActiveSelf(), sample.rightPad);
    EXPECT_EQ(FindObject("AllControl/GuiControl/SteerPad")->IsActiveSelf(), sample.steerPad);
    EXPECT_TRUE(FindObject("AllControl/GuiControl/LeftPad")->IsActiveSelf());
  }
}

// Backing up, the dashboard shows how fast the car goes, with no minus sign.
TEST(FreeRoam, TheDashboardReadsTheSpeedInReverse) {
  Roamer roamer;
  Player& player = roamer.player;
  roamer.Aside();
  player.KeyDown(Key::Down);
  ASSERT_TRUE(player.WaitUntil([&] { return Dot(player.Velocity(), FindObject("Player")->Forward()) < -3; }, 8));
  player.KeyUp(Key::Down);
  const std::vector<std::string> texts = player.Texts();
  EXPECT_TRUE(std::ranges::none_of(texts, [](const std::string& text) { return text.starts_with('-'); }))
      << player.DescribeScreen();
}

}  // namespace
}  // namespace cs
