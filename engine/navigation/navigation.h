#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cs {

struct Mesh;

/// The scene's walkable ground, baked from world-space triangles when it is created.
class NavigationMesh : public Component {
 public:
  std::shared_ptr<Mesh> ground;  // floors and the obstacles on them
  float cellSize = 0.5f;
  float agentRadius = 1;
  float maxSlope = 35;  // degrees
};

/// Plans a way from its object to a destination. It never moves the object.
class NavigationAgent : public Component {
 public:
  float radius = 0.5f;
  float height = 2;
  float speed = 3.5f;
  float angularSpeed = 120;
  int avoidancePriority = 50;

  bool IsOnMesh() const;
  void SetDestination(Vec3 destination);
  /// Towards the way's next corner, at `speed`. Off the mesh it keeps its last value.
  Vec3 DesiredVelocity() const;
};

}  // namespace cs
