/*
 * Collects reset callbacks in one list and runs them in the order they were registered.
 */
#include "engine/scene/run_state.h"

#include <vector>

namespace cs {
namespace {

// Built on first use, so statics elsewhere can register during their own construction.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

RunReset::RunReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void RunReset::RunAll() {
  for (const auto& reset : std::vector(Resets())) reset();
}

}  // namespace cs
