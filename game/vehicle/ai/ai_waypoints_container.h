#pragma once

#include "engine/scene/component.h"

namespace cs {

/// A closed route for AI drivers.
class Quorv1_AIWaypointsContainer : public Component {
 public:
  enum class Type { FollowWaypoints, ChaseThisObject };

  Type type = Type::FollowWaypoints;
  std::vector<Ref<SceneObject>> waypoints;
  Ref<SceneObject> target;
};

}  // namespace cs
