// Measures the shipped game: frame times, load time and memory for a few typical moments at each quality, and how
// still a waiting car stands. `bench race normal` measures only that, `bench idle` the last table alone; with no
// arguments, everything.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "content/world/layout.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/player/car_physics.h"
#include "tools/playtest/city_tour.h"
#include "tools/playtest/drift_bench.h"
#include "tools/playtest/driver.h"

namespace cs {
namespace {

constexpr float kWarmUp = 3;        // seconds, for caches and the first uploads
constexpr float kMeasured = 10;     // seconds of play that the figures cover, unless the case says
constexpr float kSpeedRun = 60;     // seconds of play, undrawn
constexpr float kIdle = 40;         // seconds that a car is left waiting for its first input
constexpr float kIntroAtMost = 60;  // seconds of a mission's fly-by

/// How a case gets from its scene's first frame to the moment that is measured, and what it does meanwhile.
struct Case {
  const char* name;
  const char* scene;
  std::function<void(Driver&)> reach{};
  std::function<void(Driver&)> play{};
  std::function<void()> setUp{};  // before the first scene
  bool touringCity = false;       // the car drives round the streets while it is measured
  float measured = kMeasured;
};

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

/// Where a player who last left the game in the city finds the car.
void ParkInTheCity() {
  const Vec3 corner = world::Island().JunctionNamed(CityTour::kFirstStop).position;
  SettingsStore::SetFloat("lastposX", corner.x);
  SettingsStore::SetFloat("lastposY", corner.y + 1);
  SettingsStore::SetFloat("lastposZ", corner.z);
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"menu", "MainMenu"},
      {.name = "city", .scene = "FreeFlight3", .setUp = ParkInTheCity, .touringCity = true, .measured = 40},
      {"mission", "FreeFlight3", StartFirstMission, [](Driver& driver) { driver.KeyDown(Key::Up); }},
      {"race", "MainMenu", StartFirstRace, [](Driver& driver) { driver.KeyDown(Key::Up); }},
  };
  return cases;
}

struct Row {
  std::string name;
  double loadSeconds = 0;  // to the end of the scene's first frame
  double firstFrameMs = 0;
  double processorMs = 0;  // a frame, of all the threads together: what a busy machine changes least
  double mainMs = 0;       // a frame, of the thread that runs the game and sends the GPU its work
  Driver::Statistics figures;
};

/// Of all the process's threads so far.
double ProcessorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }
/// Of the calling thread so far.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

Row Measure(const Case& test, int quality, bool draw) {
  const auto start = std::chrono::steady_clock::now();
  Driver driver(test.scene, {.draw = draw, .setUp = [&test, quality] {
                               SettingsStore::SetInt("quality", quality);
                               if (test.setUp) test.setUp();
                             }});
  Row row{.loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          .firstFrameMs = driver.FirstFrameMs()};
  if (test.reach) test.reach(driver);
  if (test.play) test.play(driver);
  std::optional<CityTour> tour;
  if (test.touringCity) tour.emplace(driver);
  const auto play = [&](float seconds) {
    for (float time = 0; time < seconds; time += driver.FrameSeconds()) {
      if (tour) tour->Steer();
      driver.RunFrame();
    }
  };
  play(kWarmUp);
  const double worstBefore = driver.TakeStatistics().worstMs;
  const double processorBefore = ProcessorSeconds(), mainBefore = ThreadSeconds();
  play(draw ? test.measured : kSpeedRun);
  row.figures = driver.TakeStatistics();
  row.processorMs = 1000 * (ProcessorSeconds() - processorBefore) / std::max(row.figures.frames, 1);
  row.mainMs = 1000 * (ThreadSeconds() - mainBefore) / std::max(row.figures.frames, 1);
  row.figures.worstMs = std::max(row.figures.worstMs, worstBefore);
  return row;
}

const char* QualityName(int quality) {
  constexpr const char* kNames[] = {"low", "normal", "high"};
  return kNames[quality - Config::qualityLow];
}

void PrintRow(const std::string& label, const Row& row, bool drawn) {
  const Driver::Statistics& figures = row.figures;
  const double fps = figures.meanMs > 0 ? 1000 / figures.meanMs : 0;
  std::printf("| %-16s | %8.1f | %8.1f | %8.1f | %6.1f | %7.1f | %7.2f | %8.0f | %6.0f | %7d | %9d |\n", label.c_str(),
              fps, figures.p99Ms, figures.worstMs, row.processorMs, row.mainMs, row.loadSeconds, row.firstFrameMs,
              figures.residentMb, drawn ? figures.drawCalls : 0, drawn ? figures.triangles : 0);
  std::fflush(stdout);
}

/// Waits up to that long for the control, and taps it; whether it came.
bool TapWhenThere(Driver& driver, std::string_view control, float seconds) {
  for (float waited = 0; waited < seconds; waited += driver.FrameSeconds()) {
    if (driver.FindControl(control)) {
      driver.Tap(control);
      return true;
    }
    driver.RunFrame();
  }
  return false;
}

/// Metres that the car moves, left alone in the state in which it waits for the player's first input.
std::optional<float> IdleDrift(Driver& driver) {
  const auto waiting = [&] { return Config::Step == Config::stepInGameButNotReady; };
  // A tap on the screen ends a fly-by, once it has gone on for a while.
  constexpr float kFlyBy = 6;
  for (float waited = 0; waited < kIntroAtMost && !waiting(); waited += driver.FrameSeconds()) {
    if (Config::Step == Config::stepIntroCam && waited > kFlyBy) driver.TapAt({640, 360});
    driver.RunFrame();
  }
  if (!waiting() || !FindOn<CarPhysics>("Player")) return std::nullopt;
  const Vec3 start = driver.PlayerVehicle().value().position;
  float farthest = 0;
  for (float waited = 0; waited < kIdle && waiting(); waited += driver.FrameSeconds()) {
    driver.RunFrame();
    farthest = std::max(farthest, Distance(start, driver.PlayerVehicle().value().position));
  }
  return farthest;
}

/// From free roam into the first mission, away from its start, and given up from the pause dialog.
void AbortAfterADrive(Driver& driver) {
  TapWhenThere(driver, "Reject", 8);
  TapWhenThere(driver, "MissionsButton", 5);
  TapWhenThere(driver, "Mission1", 5);
  TapWhenThere(driver, "Go", 10);
  driver.Wait(6);
  driver.KeyDown(Key::Up);
  driver.Wait(3);
  driver.KeyUp(Key::Up);
  driver.KeyDown(Key::Right);
  driver.Wait(1);
  driver.KeyUp(Key::Right);
  TapWhenThere(driver, "Pause", 5);
  TapWhenThere(driver, "Abort", 5);
}

void PrintIdleRow(const std::string& label, std::optional<float> metres) {
  if (metres) std::printf("| %-24s | %8.2f |\n", label.c_str(), *metres);
}

int RunIdle() {
  std::printf("Metres that a car waiting for its first input moves in %g s.\n\n", kIdle);
  std::printf("| %-24s | %8s |\n", "start", "metres");
  std::printf("|--------------------------|----------|\n");
  {
    Driver driver("FreeFlight3");
    AbortAfterADrive(driver);
    PrintIdleRow("respawn after an abort", IdleDrift(driver));
  }
  for (const std::string& scene : Driver::SceneNames()) {
    if (!scene.starts_with("Kind/")) continue;
    Driver driver(scene);
    if (TapWhenThere(driver, "Go", 20)) PrintIdleRow(scene, IdleDrift(driver));
    std::fflush(stdout);
  }
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// What the command line picks: names of cases, of qualities and "undrawn"; all of them when it names none of a kind.
class Choice {
 public:
  explicit Choice(std::vector<std::string> words) : m_words(std::move(words)) {}

  bool Takes(std::string_view word, const std::vector<std::string>& kind) const {
    const bool namesAny = std::ranges::any_of(kind, [&](const std::string& each) { return Names(each); });
    return !namesAny || Names(word);
  }
  bool Undrawn() const { return m_words.empty() || Names("undrawn"); }

 private:
  bool Names(std::string_view word) const { return std::ranges::find(m_words, word) != m_words.end(); }

  std::vector<std::string> m_words;
};

int Run(const Choice& choice) {
  std::vector<std::string> cases, qualities;
  for (const Case& test : Cases()) cases.push_back(test.name);
  for (int quality = Config::qualityLow; quality <= Config::qualityHigh; ++quality)
    qualities.push_back(QualityName(quality));

  std::printf(
      "1280x720, 45 frames a second of play, %g s measured after %g s, the city drive %g s.\n"
      "The mission is the list's first drift mission, after its Go; the race the career's first level.\n"
      "The worst frame is of every frame after the scene's first, the way to the moment measured included: only a\n"
      "frame that enters a scene is left out, as a load.\n"
      "cpu is the processor time of a frame, all threads together; main that of the thread that runs the game and\n"
      "sends the GPU its work; load is the time to the end of the scene's first frame, and first that frame alone.\n\n",
      kMeasured, kWarmUp, Cases()[1].measured);
  std::printf("| %-16s | %8s | %8s | %8s | %6s | %7s | %7s | %8s | %6s | %7s | %9s |\n", "case", "fps", "p99 ms",
              "worst ms", "cpu ms", "main ms", "load s", "first ms", "MB", "draws", "triangles");
  std::printf(
      "|------------------|----------|----------|----------|--------|---------|---------|----------|--------|---------|"
      "-----------|"
      "\n");
  for (const Case& test : Cases()) {
    if (!choice.Takes(test.name, cases)) continue;
    for (int quality = Config::qualityLow; quality <= Config::qualityHigh; ++quality) {
      if (choice.Takes(QualityName(quality), qualities))
        PrintRow(Concat(test.name, " ", QualityName(quality)), Measure(test, quality, true), true);
    }
  }
  for (const Case& test : Cases()) {
    if (choice.Undrawn() && choice.Takes(test.name, cases))
      PrintRow(Concat(test.name, " undrawn"), Measure(test, Config::qualityNormal, false), false);
  }
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace cs

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words == std::vector<std::string>{"idle"}) return cs::RunIdle();
    if (words == std::vector<std::string>{"drift"}) return cs::RunDrift();
    const int frames = cs::Run(cs::Choice(words));
    if (!words.empty()) return frames;
    std::printf("\n");
    const int idle = cs::RunIdle();
    std::printf("\n");
    return std::max({frames, idle, cs::RunDrift()});
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
