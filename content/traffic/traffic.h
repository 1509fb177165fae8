#pragma once

#include "engine/scene/scene_object.h"
#include "packages/traffic/lane.h"

namespace cs {

/// Makes "TrafficCarsContainer", which carries the TrafficSpawner and holds a fleet of 16 cars; switching it off
/// clears the roads. The cars gather round the object "Player" and find the road on the world's layer.
SceneObject& AddTraffic(const TrafficLanes& lanes);

}  // namespace cs
