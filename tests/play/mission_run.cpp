#include "tests/play/mission_run.h"

#include "game/core/config.h"
#include "tests/play/road_driver.h"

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
    if (std::sscanf(text.c_str(), "Time : %d:%d", &minutes, &seconds) == 2) run.seconds = float(60 * minutes + seconds);
  }
  player.Tap("Go");
  EXPECT_TRUE(player.WaitUntil([&] { return Config::MissionStep == Config::mstepInGame; }));
  return run;
}

void DriveLaps(Player& player, const MissionRun& run) {
  std::vector<Vec3> line;
  for (int lap = 0; lap < run.laps; ++lap) {
    const auto& points = run.track->line.Points();
    line.insert(line.end(), points.begin(), points.end());
  }
  for (const Vec3& point : run.track->line.Stretch(0, 60, 4)) line.push_back(point);
  RoadDriver driver(player);
  driver.topSpeed = 65;
  driver.bendSpeed = 50;
  driver.drift = true;
  driver.Follow(line, 400, [&] { return Config::MissionStep == Config::mstepInGame; });
  driver.LetGo();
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
