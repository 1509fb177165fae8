#pragma once

#include "engine/scene/component.h"

namespace cs {

/// A trigger in which AI drivers slow down.
class Quorv1_AIBrakeZone : public Component {
 public:
  float targetSpeed = 50;  // km/h
};

/// The brake zones of a route.
class Quorv1_AIBrakeZonesContainer : public Component {
 public:
  std::vector<Ref<SceneObject>> brakeZones;
};

}  // namespace cs
