#pragma once

#include "content/world/layout/grid.h"
#include "engine/render/terrain.h"

namespace cs::world {

inline constexpr int kLandResolution = 513;
/// How far the terrain lies under the asphalt.
inline constexpr float kRoadBed = 0.14f;

/// Metres to the nearest road or yard, negative on it.
Grid MeasureClearance(const Layout& layout);
/// Heights and ground layers, once the layout has its roads and their clearance.
TerrainData ShapeLand(const Layout& layout);

}  // namespace cs::world
