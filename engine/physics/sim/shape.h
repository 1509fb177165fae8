#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics.h"

class btCollisionShape;

namespace cs::sim {

/// A collider's geometry at its world scale. The solver's form of it is built when first needed, so that a large
/// scene loads fast and scenery that nothing touches stays cheap.
class Shape {
 public:
  enum class Kind { Box, Sphere, Capsule, Hull, Triangles, Terrain };

  /// With `solid`, a mesh becomes its hull.
  Shape(const Collider& collider, Vec3 scale, bool solid);
  ~Shape();

  bool IsEmpty() const { return m_extent.x < 0; }
  bool IsConvex() const { return m_kind != Kind::Triangles && m_kind != Kind::Terrain; }
  bool IsBox() const { return m_kind == Kind::Box; }
  bool IsTerrain() const { return m_kind == Kind::Terrain; }
  bool Suits(Vec3 scale, bool solid) const;
  /// Half the size of the box around it.
  Vec3 Extent() const { return m_extent; }
  /// The moments of inertia of one kilogram of it.
  Vec3 UnitInertia() const;
  const btCollisionShape& Solid() const;

  /// The pose of its middle on an object. The operations below take this pose.
  Pose PoseOn(const Pose& object) const;
  Bounds BoundsAt(const Pose& pose) const;
  std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float distance) const;
  std::optional<RayHit> SphereCast(const Pose& pose, const Ray& ray, float radius, float distance) const;
  bool TouchesSphere(const Pose& pose, Vec3 center, float radius) const;
  /// One of the two must be convex.
  bool Touches(const Pose& pose, const Shape& other, const Pose& otherPose) const;

 private:
  struct Built;

  void MeasureCapsule(const CapsuleCollider& capsule);
  void MeasureMesh(const MeshCollider& collider);
  void MeasureTerrain(const TerrainCollider& collider);
  void BuildCapsule() const;
  void BuildHull() const;
  void BuildTriangles() const;
  void BuildTerrain() const;
  std::optional<RayHit> RaycastSolid(const Ray& ray, float from, float to) const;
  Vec2 UvAt(int triangle, Vec3 point) const;
  Vec3 Vertex(std::size_t index) const;

  Kind m_kind = Kind::Box;
  Vec3 m_scale;
  bool m_solid;
  Vec3 m_center{};
  Vec3 m_extent{-1};
  int m_axis = 1;
  std::shared_ptr<const Mesh> m_mesh;
  std::shared_ptr<const TerrainData> m_terrain;
  mutable std::unique_ptr<Built> m_built;
};

}  // namespace cs::sim
