#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/content.h"

namespace cs {

/// A mistake on the command line, worded for whoever made it.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Returns the program's exit status. A failure is told in one line, and gives 2 for a usage error and 1 otherwise.
int RunProgram(std::string_view name, const std::function<int()>& program);

/// The arguments of a program, taken one by one.
class Arguments {
 public:
  Arguments(int argc, char** argv) : m_next(argv + 1), m_end(argv + argc) {}

  std::optional<std::string> Next();
  std::string ValueOf(const std::string& option);
  std::uint64_t NumberOf(const std::string& option, std::uint64_t low, std::uint64_t high);

 private:
  char** m_next;
  char** m_end;
};

/// The options that the game and the scripted player share.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::string scene = kBootScene;
  int width = 1280, height = 720;
  bool touch = false;

  /// False for an option that is not one of these.
  bool Take(const std::string& option, Arguments& arguments);
};

}  // namespace cs
