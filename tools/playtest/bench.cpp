// Measures the shipped game: frame times, load time and memory for a few typical moments at each quality.

#include <chrono>
#include <cstdio>
#include <iostream>

#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "tools/playtest/drift_bench.h"
#include "tools/playtest/driver.h"

namespace cs {
namespace {

constexpr float kWarmUp = 3;     // seconds, for caches and the first uploads
constexpr float kMeasured = 10;  // seconds of play that the figures cover
constexpr float kSpeedRun = 60;  // seconds of play, undrawn

/// How a case gets from its scene's first frame to the moment that is measured, and what it does meanwhile.
struct Case {
  const char* name;
  const char* scene;
  std::function<void(Driver&)> reach{};
  std::function<void(Driver&)> play{};
};

void DriveInCircles(Driver& driver) {
  driver.KeyDown(Key::Up);
  driver.KeyDown(Key::Right);
}

void StartFirstMission(Driver& driver) {
  driver.Wait(1);
  driver.Tap("MissionsButton");
  driver.Wait(1);
  driver.Tap("Mission1");
  driver.Wait(5);
  driver.Tap("Go");
  driver.Wait(1);
}

/// The first career level from the main menu, as a player starts it, past its countdown: five cars and the image
/// effects on the first track.
void StartFirstRace(Driver& driver) {
  // Past whatever greets the player, to the home screen.
  for (int frame = 0; frame < 20 * 45 && !driver.FindControl("Career"); ++frame) {
    for (const char* wayOut : {"ProfileDone", "Back", "Close"}) {
      if (driver.FindControl(wayOut)) driver.Press(kBackKey);
    }
    driver.RunFrame();
  }
  driver.Wait(1);
  driver.Tap("Career");
  driver.Wait(1);
  driver.Tap("RaceLevel1");
  driver.Wait(0.5f);
  driver.Tap("StartRace");
  driver.Wait(8);
  driver.Wait(17);  // the countdown
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"menu", "MainMenu"},
      {"city", "FreeFlight3", {}, DriveInCircles},
      {"mission", "FreeFlight3", StartFirstMission, [](Driver& driver) { driver.KeyDown(Key::Up); }},
      {"race", "MainMenu", StartFirstRace, [](Driver& driver) { driver.KeyDown(Key::Up); }},
  };
  return cases;
}

struct Row {
  std::string name;
  double loadSeconds = 0;
  Driver::Statistics figures;
};

Row Measure(const Case& test, int quality, bool draw) {
  const auto start = std::chrono::steady_clock::now();
  Driver driver(test.scene, {.draw = draw, .setUp = [quality] { SettingsStore::SetInt("quality", quality); }});
  Row row{.loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
  if (test.reach) test.reach(driver);
  if (test.play) test.play(driver);
  driver.Wait(kWarmUp);
  driver.TakeStatistics();
  driver.Wait(draw ? kMeasured : kSpeedRun);
  row.figures = driver.TakeStatistics();
  return row;
}

const char* QualityName(int quality) {
  constexpr const char* kNames[] = {"low", "normal", "high"};
  return kNames[quality - Config::qualityLow];
}

void PrintRow(const std::string& label, const Row& row, bool drawn) {
  const Driver::Statistics& figures = row.figures;
  const double fps = figures.meanMs > 0 ? 1000 / figures.meanMs : 0;
  std::printf("| %-16s | %8.1f | %8.1f | %7.2f | %6.0f | %7d | %9d |\n", label.c_str(), fps, figures.p99Ms,
              row.loadSeconds, figures.residentMb, drawn ? figures.drawCalls : 0, drawn ? figures.triangles : 0);
}

int Run(std::string_view only) {
  if (only == "drift") {
    PrintDriftTable();
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  std::printf("1280x720, 45 frames a second of play, %g s measured after %g s.\n\n", kMeasured, kWarmUp);
  std::printf("| %-16s | %8s | %8s | %7s | %6s | %7s | %9s |\n", "case", "fps", "p99 ms", "load s", "MB", "draws",
              "triangles");
  std::printf("|------------------|----------|----------|---------|--------|---------|-----------|\n");
  for (const Case& test : Cases()) {
    for (int quality = Config::qualityLow; quality <= Config::qualityHigh; ++quality) {
      PrintRow(Concat(test.name, " ", QualityName(quality)), Measure(test, quality, true), true);
      std::fflush(stdout);
    }
  }
  for (const Case& test : Cases()) {
    PrintRow(Concat(test.name, " undrawn"), Measure(test, Config::qualityNormal, false), false);
  }
  std::printf("\n");
  PrintDriftTable();
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace cs

// `bench drift` prints only how the cars drift.
int main(int argc, char** argv) {
  try {
    return cs::Run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
