#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace cs {

struct Mesh;
class WalkableGround;

/// The scene's walkable ground, from world-space triangles. It is baked tile by tile, as agents come to need it.
class NavigationMesh : public Component {
 public:
  std::shared_ptr<Mesh> ground;  // floors and the obstacles on them
  float cellSize = 0.5f;
  float agentRadius = 1;
  float maxSlope = 35;  // degrees

  NavigationMesh();
  ~NavigationMesh() override;

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationAgent;

  /// Of the mesh that was enabled last; null when there is none.
  static WalkableGround* Active();

  std::unique_ptr<WalkableGround> m_walkable;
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

 private:
  std::optional<Vec3> m_destination;
  // The way is planned when it is asked for, and kept while neither end has moved much.
  mutable std::optional<Vec3> m_corner;
  mutable Vec3 m_plannedFrom{}, m_plannedTo{};
  mutable Vec3 m_direction{};
};

}  // namespace cs
