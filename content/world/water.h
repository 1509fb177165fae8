#pragma once

#include "content/world/landscape.h"

namespace cs::world {

/// The sea and the lakes, with the triggers that drown a car.
void AddWater(Landscape& land);
/// Makes the water under `root` ignore a car inside the box.
void ShieldFromWater(SceneObject& root, const Solid& box);
/// Unseen walls that push the player back from the map's edge.
void AddLimits(Landscape& land);

}  // namespace cs::world
