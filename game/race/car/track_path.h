#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cs {

class SphereCollider;

/// The track's waypoint path, from the lap line round, and its trigger spheres.
class WaypointGroup : public Component {
 public:
  std::vector<Vec3> waypointList;  // read by the opponents
  std::vector<Ref<SphereCollider>> waypointCols;
  float radius = 12;  // metres

  /// Rebuilds the children: a trigger sphere at each point, named by its index and facing the next point.
  void AddWaypointColliders();
};

/// The grid: opponents from point 0 up, the player at the last point.
class StartPoints : public Component {
 public:
  std::vector<Ref<SceneObject>> points;
};

}  // namespace cs
