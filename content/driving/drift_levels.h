#pragma once

namespace cs {

namespace world {
struct Layout;
}
class MainMenuManager;
struct Hud;

/// The ten drift levels with their screens, and the clock that the chases borrow.
MainMenuManager& BuildDriftLevels(const world::Layout& layout, const Hud& hud);

}  // namespace cs
