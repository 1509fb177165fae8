#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/storage/temporary_folder.h"

namespace cs {

/// Keeps the log quiet, and fails the test for each error that nobody takes.
class ErrorWatch {
 public:
  ErrorWatch();
  ~ErrorWatch();
  /// Whether errors holding the text were logged; they no longer fail the test.
  bool Take(std::string_view text);
  /// Those logged so far and not taken.
  const std::vector<std::string>& Errors() const { return m_errors; }

 private:
  std::vector<std::string> m_errors;
  Log::Sink m_previousSink;
};

/// A running engine with an empty scene and a data folder of its own.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  explicit EngineTest(EngineOptions options = {});

  void RunFrames(int count, float frameSeconds = kFrame);
  void RunFor(float seconds, float frameSeconds = kFrame);
  /// Quits and starts again on the same data folder.
  void Restart();

  TemporaryFolder folder;
  ErrorWatch errors;
  EngineOptions options;
  std::optional<Engine> engine;
};

}  // namespace cs
