#pragma once

#include "engine/physics/collider.h"

/// The materials by which wheels know the ground. A collider without one grips like asphalt.
namespace cs::surfaces {

const SurfaceMaterialPtr& Asphalt();
const SurfaceMaterialPtr& Dirt();
const SurfaceMaterialPtr& Grass();
const SurfaceMaterialPtr& Sand();
/// For terrain colliders: the strongest ground layer under a wheel decides (0 grass, 1 dirt, 2 sand, 3 rock).
const SurfaceMaterialPtr& Terrain();

}  // namespace cs::surfaces
