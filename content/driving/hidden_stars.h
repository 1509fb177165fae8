#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace cs {

/// A gold star, a metre and a half across, facing +Z.
MeshPtr StarMesh();

/// "MainStars", with a star at each place.
void BuildHiddenStars(const std::vector<Vec3>& places);

}  // namespace cs
