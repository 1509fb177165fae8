/*
 * Turns the waypoint list into a closed ring of trigger spheres under its own object.
 */
#include "game/race/car/track_path.h"

#include "engine/physics/collider.h"
#include "game/core/layers.h"

namespace cs {

void WaypointGroup::AddWaypointColliders() {
  waypointCols.clear();
  // Runs over a copy of the child list, because destroying children may change the original.
  for (SceneObject* child : std::vector(Object().Children())) child->Destroy();
  const auto count = waypointList.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& point = Object().AddChild("waypointCol");
    point.SetPosition(waypointList[i]);
    auto& sphere = point.Add<SphereCollider>(radius);
    sphere.isTrigger = true;
    point.SetLayer(Layer::WayPoint).SetTag("WayPoint");
    point.SetName(std::to_string(i));
    // With 5 points, index 4 faces point 0.
    point.LookAt(waypointList[(i + 1) % count]);
    waypointCols.emplace_back(sphere);
  }
}

}  // namespace cs
