/*
 * Runs the game from its command line until it is closed. Run reads the options; Play checks the
 * scene name, opens the window, builds the engine and starts the scene; RunUntilClosed then polls,
 * simulates and draws until the window closes, a quit is requested or a signal sets `interrupted`.
 * Errors travel as exceptions up to RunProgram in main, which makes them an exit status.
 */
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>
#include <utility>

#include "app/command_line.h"
#include "content/content.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"

namespace cs {
namespace {

constexpr auto kUsage = R"(usage: countersteer [--data-dir DIR] [--scene NAME] [--size WxH] [--touch]

  --data-dir DIR  keep settings and saved games in DIR
  --scene NAME    start in that scene
  --size WxH      the window's size, 1280x720 unless given
  --touch         behave as on a phone
)";
constexpr int kBackgroundFrameRate = 10;

// A signal handler may do little more than set a flag of this type; the loop reads it once a
// round.
volatile std::sig_atomic_t interrupted = 0;

/// Holds the loop to a frame rate.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one.
  float NextFrame(int frameRate) {
    // At 60 the step is 16,666,666 ns. At 0 or less m_due stays put, so the sleep ends at once.
    if (frameRate > 0) m_due += std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
    // A late frame is not made up for.
    m_due = std::max(m_due, Timer::now());
    std::this_thread::sleep_until(m_due);
    const Timer::time_point now = Timer::now();
    return std::chrono::duration<float>(now - std::exchange(m_last, now)).count();
  }

 private:
  using Timer = std::chrono::steady_clock;

  Timer::time_point m_last = Timer::now(), m_due = m_last;
};

void RunUntilClosed(Engine& engine, Window& window) {
  FramePacer pacer;
  bool inBackground = false;
  while (!interrupted && !Platform::Requested().quit) {
    const float seconds = pacer.NextFrame(inBackground ? kBackgroundFrameRate : Platform::Requested().frameRate);
    const Window::Events events = window.Poll();
    if (events.closed) return;
    // While in front, being minimised and restored within one poll cancels out.
    if (inBackground ? events.restored : events.minimised && !events.restored) {
      inBackground = !inBackground;
      engine.SetPaused(inBackground);
    }
    // Polling and NextFrame go on in the background, so the first frame after the return covers
    // about a tenth of a second, not the whole absence.
    if (inBackground) continue;
    engine.RunFrame(seconds);
    engine.Draw();
    window.Present();
  }
}

/// Before a window opens, so that a misspelt name is told as such even without a display.
void CheckScene(const LaunchOptions& options) {
  if (options.scene == kBootScene) return;
  // This engine ends with the function, so Play builds its own and registers the content again.
  const Engine engine({.dataFolder = options.dataFolder});
  RegisterContent();
  if (!Scenes::Exists(options.scene)) throw UsageError("unknown scene '" + options.scene + "'");
}

void Play(const LaunchOptions& options) {
  CheckScene(options);
  // Being told to stop must still save the player's progress.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = 1; });

  Window window(kGameTitle, options.width, options.height);
  // Declared after the window, so the engine is destroyed first.
  Engine engine({.dataFolder = options.dataFolder,
                 .width = options.width,
                 .height = options.height,
                 .seed = std::random_device()(),
                 .android = options.touch,
                 .backgroundLoading = true,
                 .sound = EngineOptions::Sound::Device});
  RegisterContent();
  StartGame(options.scene);
  RunUntilClosed(engine, window);
}

int Run(Arguments arguments) {
  LaunchOptions options;
  while (const auto argument = arguments.Next()) {
    // Arguments are judged in order, so a mistake before --help is reported instead of the usage.
    if (*argument == "--help") {
      std::cout << kUsage;
      return EXIT_SUCCESS;
    }
    if (!options.Take(*argument, arguments)) throw UsageError("unknown option '" + *argument + "'; try --help");
  }
  Play(options);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace cs

int main(int argc, char** argv) {
  return cs::RunProgram("countersteer", [&] { return cs::Run({argc, argv}); });
}
