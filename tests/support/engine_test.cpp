/*
 * Collects the errors logged during a test and turns those left at its end into failures, and runs
 * an engine on a temporary folder that outlives its restarts.
 */
#include "tests/support/engine_test.h"

#include "engine/math/math.h"

namespace cs {

ErrorWatch::ErrorWatch()
    : m_previousSink(Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) m_errors.emplace_back(line);
      })) {}

ErrorWatch::~ErrorWatch() {
  // The sink in use captures this object, so it has to be replaced before the object goes.
  Log::Redirect(m_previousSink);
  // Only neighbouring repeats are merged: A, A, B, A leaves A, B, A.
  m_errors.erase(std::unique(m_errors.begin(), m_errors.end()), m_errors.end());
  m_errors.resize(std::min<std::size_t>(m_errors.size(), 10));
  for (const std::string& error : m_errors) ADD_FAILURE() << "Logged error: " << error;
}

bool ErrorWatch::Take(std::string_view text) {
  return std::erase_if(m_errors, [&](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

EngineTest::EngineTest(EngineOptions wanted) : options(std::move(wanted)) {
  options.dataFolder = folder.Path();
  engine.emplace(options);
}

void EngineTest::RunFrames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) engine->RunFrame(frameSeconds);
}

void EngineTest::RunFor(float seconds, float frameSeconds) {
  RunFrames(RoundToInt(seconds / frameSeconds), frameSeconds);
}

// The old engine is destroyed before the new one is built, so the two never use the folder at
// once.
void EngineTest::Restart() { engine.emplace(options); }

}  // namespace cs
