#pragma once

#include "engine/math/math.h"

namespace cs {

/// How one point lies from another.
struct Param2Point {
  float angleXZ = 0;  // degrees to turn right from the given heading, in -180..180
  float angleXY = 0;  // degrees to look down
  float distanceXZ = 0;
  float distanceY = 0;
  Vec3 vDiff{};

  void calculParam(Vec3 p1, Vec3 p2, float initAngle);
  float maxDistance() const { return std::max(distanceXZ, std::abs(distanceY)); }
};

}  // namespace cs
