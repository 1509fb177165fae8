#include "engine/render/lighting.h"

#include "engine/scene/run_state.h"

namespace cs {
namespace {

RunState<Environment> currentEnvironment;

}  // namespace

Environment& Environment::Current() { return *currentEnvironment; }

}  // namespace cs
