#pragma once

#include "content/world/layout.h"

namespace cs {

class MainMenuManager;
struct Hud;

struct DriftLevelTerms {
  world::District track;
  int points;
  float seconds;
};

inline constexpr DriftLevelTerms kDriftLevels[] = {
    {world::District::Docker, 800, 90},      {world::District::Parking, 1600, 90},
    {world::District::Home, 2800, 90},       {world::District::Forest, 4200, 100},
    {world::District::Church, 6000, 100},    {world::District::Speed, 8000, 110},
    {world::District::Mountain, 10500, 110}, {world::District::Bridge, 13500, 120},
    {world::District::Parking, 17000, 120},  {world::District::Mountain, 21000, 120},
};

/// The ten drift levels with their screens, and the clock that the chases borrow.
MainMenuManager& BuildDriftLevels(const world::Layout& layout, const Hud& hud);

}  // namespace cs
