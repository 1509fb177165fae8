#include "content/world/layout.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/my_player_manager.h"
#include "tests/play/drift_driver.h"
#include "tests/play/mission_run.h"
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
    run = LaunchMission(*this, mission);
    return run.track;
  }

  /// Drifts round the track until the mission has a result.
  void DriftLaps() { DriveLaps(*this, run); }

  /// Round the track on the racing line, without a drift worth the name.
  void DriveLapsNeatly(const world::Track& track) {
    std::vector<Vec3> line;
    for (int lap = 0; lap < run.laps; ++lap) {
      const auto& points = track.line.Points();
      line.insert(line.end(), points.begin(), points.end());
    }
    for (const Vec3& point : track.line.Stretch(0, 60, 4)) line.push_back(point);
    RoadDriver driver(*this);
    driver.Follow(line, 400, [&] { return Config::MissionStep == Config::mstepInGame; });
    driver.LetGo();
  }

  MissionRun run;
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

struct Won {
  int mission, prize;  // the prize with three stars
};

// Every mission, in the order in which they open: five stars in a row of five open the next row.
constexpr Won kWon[] = {{1, 600},   {2, 600},   {3, 600},   {4, 600},   {5, 600},   {6, 1200},  {7, 1200},  {8, 1200},
                        {9, 1200},  {10, 1200}, {11, 1920}, {12, 1920}, {13, 1920}, {14, 1920}, {15, 1920}, {16, 3000},
                        {17, 3000}, {18, 3000}, {19, 3000}, {20, 3000}, {21, 4200}, {22, 4200}, {23, 4200}, {24, 4200}};
constexpr int kRow = 5, kSpots = 8;
constexpr int kAchievementBalances[] = {1500, 4000, 7000, 8500, 10000};

int AchievementsEarned() {
  int earned = 0;
  for (int index = 1; index <= 5; ++index) earned += SettingsStore::GetInt(Concat("achiev", index));
  return earned;
}

/// Opens the mission from the list, drifts it and takes its three stars and prize.
void WinWithThreeStars(MissionPlayer& player, const Won& row) {
  SCOPED_TRACE(Concat("mission ", row.mission));
  const int balance = player.Balance(), achievements = AchievementsEarned();
  ASSERT_TRUE(player.Launch(row.mission));
  player.DriftLaps();
  ASSERT_TRUE(player.WaitToSee("MISSION COMPLETE", 5))
      << Config::MyPlayer->carPhysics->driftPointTotal << " points of " << Config::currentMISSION->star1;
  EXPECT_EQ(Config::winNbStar, 3) << Config::currentScore << " points";
  // The last row is won again round the lake, and recorded apart.
  testing::Test::RecordProperty(Concat(player.Scene() == "MountainFlight" ? "mountain" : "mission", row.mission),
                                Concat(Config::currentScore, " points of ", Config::currentMISSION->star1));
  player.TapWhenReady("Continue");
  EXPECT_EQ(player.Balance(), balance + row.prize);
  ExpectFreeRoam(player);
  EXPECT_EQ(SettingsStore::GetInt(Concat("mission_", row.mission)), 3);
  // One achievement at most for each win: the lowest balance passed that has none yet.
  const int due = int(std::ranges::count_if(kAchievementBalances, [&](int at) { return player.Balance() >= at; }));
  EXPECT_EQ(AchievementsEarned(), std::min(due, achievements + 1));
}

TEST(Missions, AreWonFromTheListInTurnAndTheirStarsPrizesAndUnlocksSurviveARestart) {
  MissionPlayer player;
  const auto expectOpenTo = [&](int last) {
    player.TapWhenReady("MissionsButton");
    EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap(Concat("Mission", last)); }));
    if (last < std::ssize(kWon)) {
      EXPECT_FALSE(player.CanTap(Concat("Mission", last + 1)));
    }
    player.TapWhenReady("Back");
  };
  for (const Won& row : kWon) {
    if ((row.mission - 1) % kRow == 0) expectOpenTo(std::min(row.mission + kRow - 1, int(std::ssize(kWon))));
    WinWithThreeStars(player, row);
    if (HasFatalFailure()) return;
  }
  const int balance = player.Balance(), achievements = AchievementsEarned();
  player.Restart();
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  EXPECT_EQ(player.Balance(), balance);
  EXPECT_EQ(AchievementsEarned(), achievements);
  player.DeclineOffers(7);
  expectOpenTo(std::ssize(kWon));
  for (const Won& row : kWon) EXPECT_EQ(SettingsStore::GetInt(Concat("mission_", row.mission)), 3);

  // The last row of each spot, on its circuit round the lake.
  player.Restart("MountainFlight");
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  player.DeclineOffers(7);
  for (const Won& row : std::span(kWon).last(kSpots)) {
    WinWithThreeStars(player, row);
    if (HasFatalFailure()) return;
  }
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
  player.DriveLapsNeatly(*track);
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

// In the second between a pick and its briefing the list is still up: leaving it takes the pick back.
TEST(Missions, LeavingTheListJustAfterAPickTakesThePickBack) {
  MissionPlayer player;
  for (const bool byBackKey : {true, false}) {
    SCOPED_TRACE(byBackKey ? "back key" : "Back arrow");
    player.TapWhenReady("MissionsButton");
    player.TapWhenReady("Mission1");
    player.Wait(0.2f);
    ASSERT_EQ(Config::Step, Config::stepLoadingMission);
    if (byBackKey) {
      player.Hold(kBackKey, 0.1f);
    } else {
      player.Tap("Back");
    }
    player.Wait(3);
    EXPECT_FALSE(player.Sees("LOADING")) << "the briefing came anyway";
    EXPECT_FALSE(player.CanTap("Go"));
    // Free roam as before, also once the game has been to the background and back.
    player.SetPaused(true);
    player.Wait(1);
    player.SetPaused(false);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("LOADING"));
    ExpectFreeRoam(player);
  }
  // And the list still starts a mission.
  ASSERT_TRUE(player.Launch(1));
  EXPECT_EQ(Config::MissionStep, Config::mstepInGame);
}

// Given up after a drive, the car is put back at the mission's spot, where it waits for the player without rolling.
TEST(Missions, TheCarPutBackAfterAnAbortWaitsWhereItIsPut) {
  MissionPlayer player;
  ASSERT_TRUE(player.Launch(1));
  player.Hold(Key::Up, 3);
  player.Hold(Key::Right, 1);
  player.TapWhenReady("Pause");
  player.TapWhenReady("Abort");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("MissionsButton"); }));
  player.Wait(1);
  const Vec3 put = player.Position();
  player.Wait(40);
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
  EXPECT_LT(Distance(put, player.Position()), 0.1f);
  ExpectFreeRoam(player);
}

/// A career with the first three rows won, so that the damage missions are open.
DriverOptions ThreeRowsWon() {
  return {.setUp = [] {
    for (int mission = 1; mission <= 3 * kRow; ++mission) SettingsStore::SetInt(Concat("mission_", mission), 3);
  }};
}

/// The pause dialog over a stopped clock, and the clock running again once it is gone.
void PauseAndResume(MissionPlayer& player) {
  player.TapWhenReady("Pause");
  EXPECT_TRUE(player.WaitToSee("PAUSED"));
  EXPECT_EQ(Clock::Scale(), 0.f);
  player.TapWhenReady("Resume");
  EXPECT_TRUE(player.WaitUntil([&] { return Clock::Scale() == 1; }));
}

TEST(Missions, AreLostByDamageAndPausedRetriedAndAbortedBeforePlayAtTheFinishAndAfterTheWin) {
  MissionPlayer player(ThreeRowsWon());
  ASSERT_TRUE(player.Launch(17));
  // Before the first touch of the gas.
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
  PauseAndResume(player);
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
  // Into the barriers until the car gives up.
  for (int attempt = 0; attempt < 12 && !player.Sees("Your car is badly damaged"); ++attempt) {
    player.SetKey(Key::Right, true);
    player.Hold(Key::Up, 2.5f);
    player.SetKey(Key::Right, false);
    player.Hold(Key::Down, 1.5f);
  }
  ASSERT_TRUE(player.WaitToSee("Your car is badly damaged", 5));
  EXPECT_EQ(Clock::Scale(), 1.f);
  player.TapWhenReady("Retry");
  player.TapWhenReady("Go");
  EXPECT_TRUE(player.WaitUntil([&] { return Config::Step == Config::stepInGameButNotReady; }));
  EXPECT_EQ(Config::MyPlayer->carPhysics->CarDamage, 1.f) << "repaired for the new attempt";
  // Retried and given up from the pause dialog before play.
  player.TapWhenReady("Pause");
  player.TapWhenReady("Retry");
  player.TapWhenReady("Go");
  EXPECT_TRUE(player.WaitUntil([&] { return Config::Step == Config::stepInGameButNotReady; }));
  player.TapWhenReady("Pause");
  player.TapWhenReady("Abort");
  ExpectFreeRoam(player);
  EXPECT_EQ(SettingsStore::GetInt("mission_17"), 0);

  // Over the line: while the verdict waits, neither the pause button nor the back key does anything.
  const int balance = player.Balance();
  ASSERT_TRUE(player.Launch(1));
  DriftDriver driver(player);
  driver.Drive(200, [] { return Config::MissionStep == Config::mstepInGame; });
  ASSERT_EQ(Config::Step, Config::stepWinMission);
  EXPECT_FALSE(player.CanTap("Pause"));
  player.Hold(kBackKey, 0.1f);
  EXPECT_EQ(Config::Step, Config::stepWinMission);
  // Nor does the game's going to the background and back.
  player.SetPaused(true);
  player.Wait(1);
  player.SetPaused(false);
  ASSERT_TRUE(player.WaitToSee("MISSION COMPLETE", 5));
  EXPECT_FALSE(player.CanTap("Pause"));
  player.SetPaused(true);
  player.Wait(1);
  player.SetPaused(false);
  EXPECT_TRUE(player.Sees("MISSION COMPLETE"));
  // Played again from the win dialog, paid once, and given up.
  player.TapWhenReady("Retry");
  EXPECT_EQ(player.Balance(), balance + 600);
  player.TapWhenReady("Go");
  EXPECT_TRUE(player.WaitUntil([&] { return Config::Step == Config::stepInGameButNotReady; }));
  player.Hold(Key::Up, 2);
  PauseAndResume(player);
  EXPECT_EQ(Config::Step, Config::stepInGame);
  player.TapWhenReady("Pause");
  player.TapWhenReady("Abort");
  ExpectFreeRoam(player);
  EXPECT_EQ(player.Balance(), balance + 600);
  EXPECT_EQ(SettingsStore::GetInt("mission_1"), 3);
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

// The pause dialog's choices are the player's settings: each is stored as it is made and read back at the next start.
TEST(Missions, ThePauseDialogsChoicesAreStoredAndShownAgainAfterARestart) {
  MissionPlayer player;
  const bool wasLeftHanded = Config::leftHand;
  player.TapWhenReady("Pause");
  const Rect slider = player.FindControl("Quality").value().rect;
  const auto slideTo = [&](float share) { player.TapAt({slider.x + share * slider.width, slider.Center().y}); };

  struct Choice {
    const char* tap;
    int pad;
    const char* caption;
  };
  for (const Choice& choice : {Choice{"Wheel", 2, "Control : Wheel"}, Choice{"Buttons", 1, "Control : Buttons"},
                               Choice{"Gyro", 0, "Control : Gyro"}}) {
    player.Tap(choice.tap);
    player.RunFrame();
    EXPECT_EQ(SettingsStore::GetInt("pad"), choice.pad) << choice.tap;
    EXPECT_TRUE(player.Sees(choice.caption));
  }
  struct Quality {
    float share;
    int quality;
    const char* caption;
  };
  for (const Quality& quality : {Quality{0.02f, -1, "Quality : Low"}, Quality{0.5f, 0, "Quality : Normal"},
                                 Quality{0.98f, 1, "Quality : High"}}) {
    slideTo(quality.share);
    player.RunFrame();
    EXPECT_EQ(SettingsStore::GetInt("quality"), quality.quality) << quality.caption;
    EXPECT_TRUE(player.Sees(quality.caption));
  }
  player.Tap("Left-handed");
  player.RunFrame();
  EXPECT_EQ(SettingsStore::GetInt("lefthand"), wasLeftHanded ? 0 : 1);
  player.Tap("Resume");
  EXPECT_EQ(Clock::Scale(), 1.f);

  player.Restart();
  EXPECT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  player.DeclineOffers(7);
  EXPECT_EQ(Config::PadMode, Config::padTilt);
  EXPECT_EQ(Config::Quality, Config::qualityHigh);
  EXPECT_NE(Config::leftHand, wasLeftHanded);
  player.TapWhenReady("Pause");
  EXPECT_TRUE(player.Sees("Control : Gyro"));
  EXPECT_TRUE(player.Sees("Quality : High"));
  player.Tap("Resume");
}

}  // namespace
}  // namespace cs
