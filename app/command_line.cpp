/*
 * Turns command-line text into checked values, and failures into an exit status. Options and their
 * values come from one shared Arguments cursor: Take claims an option and pulls its value from
 * there, so the caller's loop resumes behind the value. Bad input becomes a UsageError, which
 * RunProgram catches and prints.
 */
#include "app/command_line.h"

#include <charconv>
#include <iostream>

#include "engine/math/format.h"

namespace cs {
namespace {

constexpr int kUsageExitStatus = 2;
constexpr int kSmallestSide = 64, kLargestSide = 8192;

std::optional<std::uint64_t> ParseWithin(std::string_view text, std::uint64_t low, std::uint64_t high) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars reports empty text and overflow as errors, and accepts no sign or leading space.
  // Comparing `end` rejects trailing characters, so "720x3" fails as the height in "1280x720x3".
  if (error != std::errc() || end != text.data() + text.size() || number < low || number > high) return {};
  return number;
}

std::pair<int, int> ParseSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != text.npos) {
    const auto width = ParseWithin(text.substr(0, cross), kSmallestSide, kLargestSide);
    const auto height = ParseWithin(text.substr(cross + 1), kSmallestSide, kLargestSide);
    if (width && height) return {int(*width), int(*height)};
  }
  throw UsageError(
      Concat("--size takes WIDTHxHEIGHT, each from ", kSmallestSide, " to ", kLargestSide, ", not '", text, "'"));
}

}  // namespace

int RunProgram(std::string_view name, const std::function<int()>& program) {
  try {
    return program();
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return dynamic_cast<const UsageError*>(&error) ? kUsageExitStatus : EXIT_FAILURE;
  }
}

std::optional<std::string> Arguments::Next() {
  // With argc 0 the cursor starts one past the end, hence >= and not ==.
  if (m_next >= m_end) return {};
  return *m_next++;
}

std::string Arguments::ValueOf(const std::string& option) {
  const std::optional<std::string> value = Next();
  // An empty argument counts as a missing one.
  if (!value || value->empty()) throw UsageError(option + " needs a value");
  return *value;
}

std::uint64_t Arguments::NumberOf(const std::string& option, std::uint64_t low, std::uint64_t high) {
  const std::string text = ValueOf(option);
  if (const auto number = ParseWithin(text, low, high)) return *number;
  throw UsageError(Concat(option, " takes a whole number from ", low, " to ", high, ", not '", text, "'"));
}

bool LaunchOptions::Take(const std::string& option, Arguments& arguments) {
  if (option == "--data-dir") {
    dataFolder = arguments.ValueOf(option);
  } else if (option == "--scene") {
    scene = arguments.ValueOf(option);
  } else if (option == "--size") {
    // ParseSize throws before anything is assigned, so width and height change together or not at
    // all.
    std::tie(width, height) = ParseSize(arguments.ValueOf(option));
  } else if (option == "--touch") {
    touch = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace cs
