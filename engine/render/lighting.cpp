/*
 * Holds the current Environment in a RunState and sets its shadow distance and light count by
 * quality level.
 */
#include "engine/render/lighting.h"

#include "engine/scene/run_state.h"

namespace cs {
namespace {

RunState<Environment> currentEnvironment;

}  // namespace

Environment& Environment::Current() { return *currentEnvironment; }

void Environment::SetQualityLevel(int level) {
  constexpr std::pair<float, int> kLevels[] = {{0, 0}, {0, 1}, {40, 1}, {70, 2}, {100, 3}, {140, 4}};
  // Clamping makes level 7 act as 5: 140 metres, four lights.
  std::tie(shadowDistance, pixelLights) = kLevels[std::clamp(level, 0, 5)];
}

}  // namespace cs
