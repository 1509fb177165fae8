#pragma once

#include <memory>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace cs {

class Body;
struct Mesh;
struct TerrainData;
namespace sim {
class Fixture;
}

/// Two materials in contact use the mean of their values; a friction of 0 wins.
struct SurfaceMaterial {
  std::string name{};
  float friction = 0.6f;
  float bounciness = 0;
};
using SurfaceMaterialPtr = std::shared_ptr<const SurfaceMaterial>;

/// A shape that follows its object's pose, scale and layer. Without a body above it, it is static, though it may be
/// moved. Fields set between being enabled and the next step or cast count; after that, call Changed.
class Collider : public Component {
 public:
  bool isTrigger = false;  // reports other colliders, triggers too, when either side has a body
  SurfaceMaterialPtr material;

  ~Collider() override;

  /// The body that this is a piece of, if any.
  Ref<Body> AttachedBody() const;
  Bounds WorldBounds() const;
  void Changed();

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override;
  void OnDisable() override;
  void OnPlacementChanged() override;

 protected:
  Collider();
  /// Gives a copy the fields that all colliders have.
  void CopySurfaceTo(Collider& copy) const;

 private:
  friend class sim::Fixture;

  std::unique_ptr<sim::Fixture> m_fixture;
};

/// A box of `size` about `center`, in the object's space.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size(size), center(center) {}
  Vec3 size;
  Vec3 center;

  void CopyTo(SceneObject& copy) const override;
};

/// A ball about `center`, in the object's space.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}
  float radius;
  Vec3 center;

  void CopyTo(SceneObject& copy) const override;
};

/// A cylinder with rounded ends, in the object's space.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
      : radius(radius), height(height), center(center) {}
  float radius;
  float height;  // tip to tip
  Vec3 center;
  int axis = 1;  // 0 x, 1 y, 2 z

  void CopyTo(SceneObject& copy) const override;
};

/// Triangles, or their hull when `convex` or on a dynamic body.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<Mesh> mesh = {}) : mesh(std::move(mesh)) {}
  std::shared_ptr<Mesh> mesh;
  bool convex = false;

  void CopyTo(SceneObject& copy) const override;
};

/// A height field whose lowest corner in x and z is the object's position.
class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(std::shared_ptr<const TerrainData> data = {}) : data(std::move(data)) {}
  std::shared_ptr<const TerrainData> data;

  void CopyTo(SceneObject& copy) const override;
};

struct ContactPoint {
  Vec3 point{};
  Vec3 normal{};  // from the other collider towards the own one
};

/// One pair of colliders in contact, as seen from one side.
struct Collision {
  Ref<Collider> own;
  Ref<Collider> other;
  Vec3 relativeVelocity{};  // the other side's less the own, before the solver
  Vec3 impulse{};
  std::vector<ContactPoint> contacts;  // none on exit

  /// The other collider's body's object, or the collider's own when it has no body.
  SceneObject& OtherObject() const;
};

}  // namespace cs
