/*
 * Turns the command line into a request, carries it out and gives the outcome as an exit code.
 * Parse fills the Request, Run picks the job, and Play builds a driver, feeds it the script and
 * quits the game before judging the run. Parsing happens inside the callable given to RunProgram,
 * so a UsageError from either stage passes through it.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/platform/log.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/script.h"

namespace cs {
namespace {

constexpr auto kUsage =
    R"(usage: playtest [--data-dir DIR] [--scene NAME] [--seed N] [--size WxH] [--fps N] [--touch] [--draw] [SCRIPT]
       playtest --list-scenes

Plays the game from SCRIPT or standard input, one command a line, and answers each in JSON:
  wait SECONDS            key down|up NAME        tap NAME         touch ID down|move|up X Y
  tilt X Y Z              type TEXT               pause            resume
  find PATH               shot FILE.png           state            stats
)";
constexpr int kMaxFps = 1000;

struct Request {
  enum class Job { Play, ListScenes, Help } job = Job::Play;
  LaunchOptions launch;
  DriverOptions driver;
  std::string script;
};

// launch.Take gets the first look at each argument, so the branches here see only what it
// declines. One bare word is the script; a second one is refused.
Request Parse(Arguments arguments) {
  Request request;
  while (const auto argument = arguments.Next()) {
    if (request.launch.Take(*argument, arguments)) continue;
    if (*argument == "--seed") {
      request.driver.seed = arguments.NumberOf(*argument, 0, UINT64_MAX);
    } else if (*argument == "--fps") {
      // FrameSeconds divides by this, so 0 must not get through.
      request.driver.fps = int(arguments.NumberOf(*argument, 1, kMaxFps));
    } else if (*argument == "--draw") {
      request.driver.draw = true;
    } else if (*argument == "--list-scenes") {
      request.job = Request::Job::ListScenes;
    } else if (*argument == "--help") {
      request.job = Request::Job::Help;
    } else if (argument->starts_with('-') || !request.script.empty()) {
      throw UsageError("unknown option '" + *argument + "'; try --help");
    } else {
      request.script = *argument;
    }
  }
  // Copied after the loop, when no further argument can change launch.
  request.driver.dataFolder = request.launch.dataFolder;
  request.driver.width = request.launch.width;
  request.driver.height = request.launch.height;
  request.driver.touch = request.launch.touch;
  return request;
}

bool Play(const Request& request) {
  std::ifstream file;
  if (!request.script.empty()) {
    file.open(request.script);
    // Opening a directory can succeed on some systems, so the stream's state alone is not enough.
    if (!file || std::filesystem::is_directory(request.script)) {
      throw UsageError("cannot read the script '" + request.script + "'");
    }
  }
  Driver driver(request.launch.scene, request.driver);
  const bool succeeded = RunScript(driver, file.is_open() ? file : std::cin, std::cout);
  driver.Quit();
  // The count is read after Quit, so errors logged while closing fail the run too, even if each
  // command succeeded.
  return succeeded && Log::ErrorCount() == 0;
}

int Run(const Request& request) {
  switch (request.job) {
    case Request::Job::Play:
      return Play(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    case Request::Job::ListScenes:
      for (const std::string& name : Driver::SceneNames()) std::cout << name << '\n';
      break;
    case Request::Job::Help:
      std::cout << kUsage;
      break;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace cs

int main(int argc, char** argv) {
  return cs::RunProgram("playtest", [&] { return cs::Run(cs::Parse({argc, argv})); });
}
