#include "content/content.h"

#include "engine/scene/scenes.h"

namespace cs {

void RegisterContent() {
  // Assets.

  // Shipped scenes.

  // Developer scenes.
}

void StartGame(std::string_view scene) { Scenes::LoadNow(scene); }

}  // namespace cs
