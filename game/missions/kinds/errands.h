#pragma once

#include "engine/math/math.h"

/// Measures that the errand kinds share.
namespace cs::errands {

/// Metres in the ground plane.
inline float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }
/// The HUD's distance: a whole number of its units, which are 1.8 m.
inline float ShownDistance(float metres) { return float(RoundToInt(metres / 1.8f)); }

}  // namespace cs::errands
