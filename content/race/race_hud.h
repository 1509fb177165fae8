#pragma once

#include "engine/scene/template.h"

namespace cs::race {

/// The HUD, its toasts and panels, and the race's sound manager.
void BuildRaceHud();

}  // namespace cs::race
