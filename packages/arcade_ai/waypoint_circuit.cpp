/*
 * Finds points along a closed loop by index, wrapping from the last to the first; the loop must
 * have points, since Following divides by their count.
 */
#include "packages/arcade_ai/waypoint_circuit.h"

namespace cs {

int WaypointCircuit::Nearest(Vec3 position) const {
  const auto distance = [position](Vec3 point) { return LengthSquared(point - position); };
  return int(std::ranges::min_element(points, {}, distance) - points.begin());
}

int WaypointCircuit::Advance(int index, Vec3 position) const {
  // The next point must be strictly nearer, so the walk ends even between equal distances.
  while (LengthSquared(points[Following(index)] - position) < LengthSquared(points[index] - position)) {
    index = Following(index);
  }
  return index;
}

Vec3 WaypointCircuit::Ahead(int index, float metres) const {
  // The step count limits the walk to one lap, even if all points coincide.
  for (std::size_t step = 0; step < points.size() && metres > 0; ++step) {
    metres -= Distance(points[index], points[Following(index)]);
    index = Following(index);
  }
  return points[index];
}

}  // namespace cs
