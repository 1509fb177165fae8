#pragma once

#include <string>

#include "engine/scene/run_state.h"

/// What a store knows the application as.
namespace cs::Application {

inline RunState<std::string> identifier, version;

}  // namespace cs::Application
