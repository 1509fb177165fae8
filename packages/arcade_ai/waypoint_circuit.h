#pragma once

#include "engine/scene/component.h"

namespace cs {

/// A closed line for arcade drivers to follow.
class WaypointCircuit : public Component {
 public:
  std::vector<Vec3> points;  // world space, a few metres apart

  /// The index of the point nearest to the position.
  int Nearest(Vec3 position) const;
  /// Moves an index on past the points that the position has left behind.
  int Advance(int index, Vec3 position) const;
  /// The first point at least `metres` further along.
  Vec3 Ahead(int index, float metres) const;

 private:
  int Following(int index) const { return (index + 1) % int(points.size()); }
};

}  // namespace cs
