#pragma once

#include <vector>

#include "engine/math/math.h"

namespace cs {

/// One direction of travel along a stretch of road.
struct TrafficLane {
  static constexpr float kTownLimit = 50;
  /// Above 500, cars go half as fast again.
  static constexpr float kFastLimit = 1000;

  /// The lane's middle on the road's surface, in driving order; at least two points, a few metres apart in bends.
  std::vector<Vec3> points;
  float speedLimit = kTownLimit;
  /// The lanes that a car may take from this one's end, by index. The gap to a successor's first point is bridged
  /// with a curve, so lanes should stop at a junction's edge. Cars wait at the end of a lane that has none.
  std::vector<int> successors;
};

using TrafficLanes = std::vector<TrafficLane>;

}  // namespace cs
