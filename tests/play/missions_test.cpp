#include "content/world/layout.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "tests/play/road_driver.h"

namespace cs {
namespace {

/// A player in free roam who opens missions from the list and drives them.
class MissionPlayer : public Player {
 public:
  explicit MissionPlayer(DriverOptions options = {}) : Player("FreeFlight3", std::move(options)) {
    EXPECT_TRUE(WaitUntil([&] { return PlayerVehicle().has_value(); }));
    DeclineOffers(7);
  }

  /// Waits, sending away the cash-run offer if it comes.
  void DeclineOffers(float seconds) {
    for (float waited = 0; waited < seconds; waited += FrameSeconds()) {
      if (CanTap("Reject")) Tap("Reject");
      RunFrame();
    }
  }

  /// From the list to the start line; the track that the briefing names.
  const world::Track* Launch(int mission) {
    TapWhenReady("MissionsButton");
    TapWhenReady(Concat("Mission", mission));
    EXPECT_TRUE(WaitUntil([&] { return CanTap("Go"); }));
    const world::Track* track = nullptr;
    for (const world::Track& candidate : world::Island().tracks) {
      if (Sees(candidate.name)) track = &candidate;
    }
    laps = 1;
    for (int count = 1; count <= 5; ++count) {
      if (Sees(Concat("Laps : ", count))) laps = count;
    }
    Tap("Go");
    EXPECT_TRUE(WaitUntil([&] { return Config::MissionStep == Config::mstepInGame; }));
    return track;
  }

  /// Round the track until the mission has a result, weaving to keep the car sideways.
  void DriveLaps(const world::Track& track) {
    std::vector<Vec3> line;
    for (int lap = 0; lap < laps; ++lap) {
      const auto& points = track.line.Points();
      line.insert(line.end(), points.begin(), points.end());
    }
    for (const Vec3& point : track.line.Stretch(0, 60, 4)) line.push_back(point);
    RoadDriver driver(*this);
    driver.topSpeed = 65;
    driver.bendSpeed = 50;
    driver.drift = true;
    driver.Follow(line, 400, [&] { return Config::MissionStep == Config::mstepInGame; });
    driver.LetGo();
  }

  int laps = 1;
};

/// Back in free roam with the mission over, the clock at speed and the car under the player's control.
void ExpectFreeRoam(MissionPlayer& player) {
  EXPECT_TRUE(
      player.WaitUntil([&] { return Config::MissionStep == Config::mstepNone && player.CanTap("MissionsButton"); }));
  EXPECT_EQ(Clock::Scale(), 1.f);
  const Vec3 before = player.Position();
  player.Hold(Key::Up, 2);
  EXPECT_GT(Distance(before, player.Position()), 3.f) << "the car does not answer";
  player.Hold(Key::Down, 2);
}

// The scripted driver's drifting wins these; the others need more points than it earns.
TEST(Missions, AreWonFromTheListAndTheirStarsAndPrizesSurviveARestart) {
  MissionPlayer player;
  for (const int mission : {1, 5}) {
    SCOPED_TRACE(Concat("mission ", mission));
    const int balance = player.Balance();
    const world::Track* track = player.Launch(mission);
    ASSERT_TRUE(track);
    player.DriveLaps(*track);
    EXPECT_TRUE(player.WaitToSee("MISSION COMPLETE", 5));
    player.TapWhenReady("Continue");
    ExpectFreeRoam(player);
    EXPECT_GE(player.Balance(), balance + 500) << "the prize";
    EXPECT_EQ(SettingsStore::GetInt(Concat("mission_", mission)), 3);
  }
  // Six stars in the first row open the second.
  player.TapWhenReady("MissionsButton");
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Mission6"); }));
  const int balance = player.Balance();
  player.Restart();
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  EXPECT_EQ(player.Balance(), balance);
  player.DeclineOffers(7);
  player.TapWhenReady("MissionsButton");
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Mission6"); }));
  EXPECT_FALSE(player.CanTap("Mission11"));
}

TEST(Missions, AreLostByPointsAndByTimeRetriedPausedAndAborted) {
  MissionPlayer player;
  const world::Track* track = player.Launch(2);
  ASSERT_TRUE(track);
  // Paused and resumed on the way round.
  player.Hold(Key::Up, 3);
  player.TapWhenReady("Pause");
  EXPECT_TRUE(player.WaitToSee("PAUSED"));
  EXPECT_EQ(Clock::Scale(), 0.f);
  player.TapWhenReady("Resume");
  EXPECT_TRUE(player.WaitUntil([&] { return Clock::Scale() == 1; }));
  player.DriveLaps(*track);
  EXPECT_TRUE(player.WaitToSee("Not enought Drift Points", 5));

  player.TapWhenReady("Retry");
  player.TapWhenReady("Go");
  EXPECT_TRUE(player.WaitUntil([&] { return Config::MissionStep == Config::mstepInGame; }));
  // Stopped after a start, the clock runs out.
  player.Hold(Key::Up, 1);
  player.Hold(Key::Down, 1);
  EXPECT_TRUE(player.WaitToSee("Time is up !", 200));
  player.TapWhenReady("Abort");
  ExpectFreeRoam(player);

  // Given up from the briefing, and from the pause dialog.
  player.TapWhenReady("MissionsButton");
  player.TapWhenReady("Mission1");
  player.TapWhenReady("Abort");
  ExpectFreeRoam(player);
  player.Launch(1);
  player.Hold(Key::Up, 2);
  player.TapWhenReady("Pause");
  player.TapWhenReady("Abort");
  ExpectFreeRoam(player);
  EXPECT_EQ(SettingsStore::GetInt("mission_2"), 0);
}

TEST(Missions, StartOnTheGasAloneInEveryControlMode) {
  MissionPlayer player;
  for (const char* mode : {"Buttons", "Wheel", "Gyro"}) {
    SCOPED_TRACE(mode);
    player.TapWhenReady("Pause");
    player.TapWhenReady(mode);
    player.TapWhenReady("Resume");
    player.Launch(1);
    const Vec3 start = player.Position();
    player.FingerDown(1, player.MiddleOf("Gas"));
    EXPECT_TRUE(player.WaitUntil([&] { return Config::Step == Config::stepInGame; }, 1)) << "play begins";
    player.Wait(8);  // the countdown, then away
    player.FingerUp(1, player.MiddleOf("Gas"));
    EXPECT_GT(Distance(start, player.Position()), 10.f);
    EXPECT_EQ(Config::MissionStep, Config::mstepInGame);
    player.TapWhenReady("Pause");
    player.TapWhenReady("Abort");
    ExpectFreeRoam(player);
  }
}

}  // namespace
}  // namespace cs
