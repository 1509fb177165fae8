/*
 * Brings a test from a start panel into a running mission and has it driven. LaunchMission reads
 * the track, laps and time off the panel, which it must do before it taps Go, and DriveLaps hands
 * laps and time to the DriftDriver. StartOlderKind gets past the camera intro, if there is one,
 * and the countdown.
 */
#include "tests/play/mission_run.h"

#include "game/core/config.h"
#include "tests/play/drift_driver.h"

namespace cs {

MissionRun LaunchMission(Player& player, int mission) {
  player.TapWhenReady("MissionsButton");
  player.TapWhenReady(Concat("Mission", mission));
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Go"); }));
  MissionRun run;
  const world::Layout& map = player.Scene() == "MountainFlight" ? world::MountainMap() : world::Island();
  for (const world::Track& candidate : map.tracks) {
    if (player.Sees(candidate.name)) run.track = &candidate;
  }
  for (int count = 1; count <= 5; ++count) {
    if (player.Sees(Concat("Laps : ", count))) run.laps = count;
  }
  for (const std::string& text : player.Texts()) {
    int minutes = 0, seconds = 0;
    // "Time : 1:30" gives 90 seconds; texts of another form leave the field alone.
    if (std::sscanf(text.c_str(), "Time : %d:%d", &minutes, &seconds) == 2) run.seconds = float(60 * minutes + seconds);
  }
  player.Tap("Go");
  EXPECT_TRUE(player.WaitUntil([&] { return Config::MissionStep == Config::mstepInGame; }));
  return run;
}

void DriveLaps(Player& player, const MissionRun& run) {
  DriftDriver driver(player);
  if (!driver.HasTrack()) return ADD_FAILURE() << "no track under the car";
  driver.lapsSeconds = run.seconds;
  driver.laps = run.laps;
  // The drive goes on only while the mission is in play and has not failed.
  driver.Drive(400, [] { return Config::MissionStep == Config::mstepInGame && Config::Step != Config::stepFinFailed; });
}

void StartOlderKind(Player& player) {
  constexpr float kCountdown = 5;  // seconds
  player.TapWhenReady("Go");
  ASSERT_TRUE(player.WaitUntil([] {
    return Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady ||
           Config::Step == Config::stepIntroCam;
  }));
  if (Config::Step == Config::stepIntroCam) {
    player.Wait(5.5f);
    player.TapAt({640, 360});
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step != Config::stepIntroCam; }));
  }
  player.Wait(kCountdown);
}

}  // namespace cs
