#pragma once

#include "engine/math/math.h"

namespace cs {

/// A fixed value in 0..1 for each cell of a grid.
float CellNoise(int x, int y, int seed = 0);
/// Smooth hills in 0..1, about one unit across. With a `period` it tiles after that many units.
float ValueNoise(Vec2 point, int seed = 0, int period = 0);
/// Value noise with finer and fainter layers on top, still in 0..1.
float FractalNoise(Vec2 point, int octaves, int seed = 0, int period = 0);

}  // namespace cs
