#include "engine/scene/clock.h"
#include "game/core/config.h"
#include "tests/play/drift_driver.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

/// Where a mission can be when the player acts.
enum class Stage { Briefing, Countdown, Driving, FinishWait, WinDialog, LostDialog };
enum class Action { Retry, Abort, PauseAndResume, BackKey };

struct Row {
  Stage stage;
  Action action;
  const char* what;
};

// Every stage with every action that it offers; the finish's wait offers none, and the back key leaves the lost
// dialog for the menu, from which the player drives on.
constexpr Row kRows[] = {
    {Stage::Briefing, Action::Abort, "the briefing given up"},
    {Stage::Briefing, Action::PauseAndResume, "no pause over the briefing"},
    {Stage::Briefing, Action::BackKey, "the back key gives the briefing up"},
    {Stage::Countdown, Action::Retry, "retried from the pause dialog during the countdown"},
    {Stage::Countdown, Action::Abort, "given up during the countdown"},
    {Stage::Countdown, Action::PauseAndResume, "paused during the countdown, which goes on after"},
    {Stage::Countdown, Action::BackKey, "the back key pauses and resumes the countdown"},
    {Stage::Driving, Action::Retry, "retried on the way round"},
    {Stage::Driving, Action::Abort, "given up on the way round"},
    {Stage::Driving, Action::PauseAndResume, "paused on the way round"},
    {Stage::Driving, Action::BackKey, "the back key pauses and resumes the drive"},
    {Stage::FinishWait, Action::PauseAndResume, "no pause while the verdict waits"},
    {Stage::FinishWait, Action::BackKey, "the back key waits for the verdict"},
    {Stage::WinDialog, Action::Retry, "played again from the win dialog"},
    {Stage::WinDialog, Action::Abort, "the win dialog closed"},
    {Stage::WinDialog, Action::PauseAndResume, "no pause over the win dialog"},
    {Stage::WinDialog, Action::BackKey, "the back key closes the win dialog"},
    {Stage::LostDialog, Action::Retry, "tried again from the lost dialog"},
    {Stage::LostDialog, Action::Abort, "given up from the lost dialog"},
    {Stage::LostDialog, Action::PauseAndResume, "no pause over the lost dialog"},
    {Stage::LostDialog, Action::BackKey, "the back key leaves the lost dialog for the menu"},
};

constexpr float kCountdownSeconds = 5;  // a second to settle, then 3, 2, 1 and Go

bool InStep(int step) { return Config::Step == step; }

/// Waits in free roam, sending away the cash-run offer if it comes.
void DeclineOffers(Player& player, float seconds) {
  for (float waited = 0; waited < seconds; waited += player.FrameSeconds()) {
    if (player.CanTap("Reject")) player.Tap("Reject");
    player.RunFrame();
  }
}

/// Back in free roam with no mission, the clock at speed, no dialog left and the car under the player's control.
void ExpectFreeRoam(Player& player) {
  EXPECT_TRUE(
      player.WaitUntil([&] { return Config::MissionStep == Config::mstepNone && player.CanTap("MissionsButton"); }));
  EXPECT_EQ(Clock::Scale(), 1.f);
  EXPECT_TRUE(InStep(Config::stepInGameButNotReady) || InStep(Config::stepInGame)) << Config::Step;
  for (const char* dialog : {"PAUSED", "MISSION COMPLETE", "Time is up !"}) EXPECT_FALSE(player.Sees(dialog));
  const Vec3 before = player.Position();
  player.Hold(Key::Up, 2);
  EXPECT_GT(Distance(before, player.Position()), 3.f) << "the car does not answer";
  player.Hold(Key::Down, 2);
}

void OpenBriefing(Player& player) {
  player.TapWhenReady("MissionsButton");
  player.TapWhenReady("Mission1");
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Go"); }));
}

/// From free roam to the stage, with the first mission.
void Reach(Player& player, Stage stage) {
  OpenBriefing(player);
  if (stage == Stage::Briefing) return;
  player.Tap("Go");
  ASSERT_TRUE(player.WaitUntil([] { return InStep(Config::stepInGameButNotReady); }));
  if (stage == Stage::Countdown) {
    player.Wait(1.5f);
    return;
  }
  if (stage == Stage::LostDialog) {
    player.Hold(Key::Up, 1);
    player.Hold(Key::Down, 1);
    ASSERT_TRUE(player.WaitToSee("Time is up !", 200));
    return;
  }
  if (stage == Stage::Driving) {
    player.Hold(Key::Up, kCountdownSeconds + 3);
    ASSERT_TRUE(InStep(Config::stepInGame));
    return;
  }
  DriftDriver driver(player);
  ASSERT_TRUE(driver.HasTrack());
  driver.Drive(200, [] { return Config::MissionStep == Config::mstepInGame; });
  driver.LetGo();
  ASSERT_TRUE(InStep(Config::stepWinMission));
  if (stage == Stage::WinDialog) {
    ASSERT_TRUE(player.WaitToSee("MISSION COMPLETE", 5));
  }
}

/// The pause dialog over a stopped clock, then the clock running again with the mission where it was.
void PauseAndResume(Player& player, const std::function<void()>& pause, const std::function<void()>& resume) {
  const int step = Config::Step;
  pause();
  EXPECT_TRUE(player.WaitToSee("PAUSED"));
  EXPECT_EQ(Clock::Scale(), 0.f);
  EXPECT_EQ(Config::MissionStep, Config::mstepInGame);
  player.Wait(3);
  resume();
  EXPECT_TRUE(player.WaitUntil([] { return Clock::Scale() == 1; }));
  EXPECT_FALSE(player.Sees("PAUSED"));
  EXPECT_EQ(Config::Step, step);
}

/// From a mission under way, through the pause dialog back to free roam.
void GiveUp(Player& player) {
  player.TapWhenReady("Pause");
  player.TapWhenReady("Abort");
}

/// The briefing again for a new attempt, a start after the countdown, and given up.
void ExpectAnotherAttempt(Player& player) {
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Go"); }));
  EXPECT_EQ(Config::MissionStep, Config::mstepLoading);
  EXPECT_EQ(Clock::Scale(), 1.f);
  player.Tap("Go");
  EXPECT_TRUE(player.WaitUntil([] { return InStep(Config::stepInGameButNotReady); }));
  // The countdown runs again, and the car drives off after it.
  const Vec3 start = player.Position();
  player.Hold(Key::Up, kCountdownSeconds + 3);
  EXPECT_TRUE(InStep(Config::stepInGame));
  EXPECT_GT(Distance(start, player.Position()), 10.f);
  GiveUp(player);
}

/// The action at the stage, played on until free roam.
void Act(Player& player, const Row& row) {
  const bool underWay = row.stage == Stage::Countdown || row.stage == Stage::Driving;
  switch (row.action) {
    case Action::Retry:
      if (underWay) {
        player.TapWhenReady("Pause");
        player.TapWhenReady("Retry");
      } else {
        player.TapWhenReady("Retry");
      }
      ExpectAnotherAttempt(player);
      return;
    case Action::Abort:
      if (underWay) {
        GiveUp(player);
      } else {
        player.TapWhenReady(row.stage == Stage::WinDialog ? "Continue" : "Abort");
      }
      return;
    case Action::PauseAndResume:
      if (underWay) {
        PauseAndResume(
            player, [&] { player.TapWhenReady("Pause"); }, [&] { player.TapWhenReady("Resume"); });
        if (row.stage == Stage::Countdown) {
          const Vec3 start = player.Position();
          player.Hold(Key::Up, kCountdownSeconds + 3);
          EXPECT_GT(Distance(start, player.Position()), 10.f) << "the countdown ends";
        }
        GiveUp(player);
        return;
      }
      EXPECT_FALSE(player.CanTap("Pause"));
      EXPECT_NE(Clock::Scale(), 0.f);
      break;
    case Action::BackKey:
      if (underWay) {
        PauseAndResume(
            player, [&] { player.Press(kBackKey); }, [&] { player.Press(kBackKey); });
        GiveUp(player);
        return;
      }
      player.Press(kBackKey);
      if (row.stage == Stage::Briefing || row.stage == Stage::WinDialog) return;
      if (row.stage == Stage::LostDialog) {
        ReachHomeScreen(player);
        player.Tap("FreeRoam");
        ASSERT_TRUE(player.WaitForScene("FreeFlight3", 30));
        ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
        DeclineOffers(player, 7);
        return;
      }
      EXPECT_TRUE(InStep(Config::stepWinMission)) << "the verdict still waits";
      break;
  }
  // Nothing was offered at this stage: it ends as it would have.
  switch (row.stage) {
    case Stage::Briefing:
      player.TapWhenReady("Abort");
      break;
    case Stage::FinishWait:
      EXPECT_TRUE(player.WaitToSee("MISSION COMPLETE", 5));
      [[fallthrough]];
    case Stage::WinDialog:
      player.TapWhenReady("Continue");
      break;
    default:
      player.TapWhenReady("Abort");
  }
}

TEST(MissionStages, EveryActionAtEveryStageEndsInFreeRoam) {
  Player player("FreeFlight3");
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  DeclineOffers(player, 7);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    Reach(player, row.stage);
    if (HasFatalFailure()) return;
    Act(player, row);
    if (HasFatalFailure()) return;
    ExpectFreeRoam(player);
  }
}

}  // namespace
}  // namespace cs
