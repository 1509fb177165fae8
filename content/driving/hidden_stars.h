#pragma once

#include <vector>

#include "engine/math/math.h"

namespace cs {

/// "MainStars", with a star at each place.
void BuildHiddenStars(const std::vector<Vec3>& places);

}  // namespace cs
