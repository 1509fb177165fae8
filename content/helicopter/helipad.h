#pragma once

namespace cs {

/// "Helipad": the player's helicopter on the island's pad, with the city beside it and the sea to the south.
void RegisterHelicopterScenes();

}  // namespace cs
