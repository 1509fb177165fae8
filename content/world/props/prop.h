#pragma once

#include "content/modelling/mesh_builder.h"
#include "engine/render/scenery.h"

namespace cs::world {

/// A box to collide with.
struct Solid {
  Pose pose{};  // of its middle
  Vec3 size{};
};

/// A wall standing on the line between two points.
Solid WallBetween(Vec3 from, Vec3 to, float thickness, float height);

/// Something that stands about: its origin is on the ground and its front looks along +Z.
struct Prop {
  std::vector<SceneryModelPtr> models;
  std::vector<Solid> solids;
  std::vector<Solid> occluders;  // boxes that its scenery fills, opaque all round
  int layer = 0;                 // of its scenery
  float sight = kInfinity;       // how far off its scenery shows
  Vec2 trunk{};                  // radius and height of a round collider at the origin, if any
  Vec2 crown{};                  // radius and height of the middle of the foliage that the camera keeps out of, if any
  Vec2 footprint{};              // the ground it needs, about the origin
  float shade = 0;               // the radius of the ground it darkens
};

/// From how far away something shows, in metres.
struct Sight {
  float detail = 90;
  float body = kInfinity;
  int layer = 0;
};

/// Collects a prop's meshes and colliders.
class PropBuilder {
 public:
  MeshBuilder body;     // at every distance
  MeshBuilder detail;   // only from nearby
  MeshBuilder distant;  // in the detail's place from further off

  /// For faces with a texture or a glow of their own.
  MeshBuilder& Surfaces(const MaterialPtr& material);
  /// A block that is also solid.
  PropBuilder& SolidBlock(Vec3 base, Vec3 size);
  /// A collider that stands on `base`.
  PropBuilder& Collide(Vec3 base, Vec3 size);
  /// Marks a box standing on `base` as filled by the prop's walls, at every level of detail.
  PropBuilder& Occlude(Vec3 base, Vec3 size);
  PropBuilder& Trunk(float radius, float height);
  PropBuilder& Shade(float radius);

  Prop Build(Vec2 footprint, Sight sight = {}) const;

 private:
  std::vector<std::pair<MaterialPtr, std::unique_ptr<MeshBuilder>>> m_surfaces;
  Prop m_prop;
};

/// What `make()` returns, made on first use and kept.
template <auto make>
const auto& Once() {
  static const auto made = make();
  return made;
}

/// The same for the variants `make(0)`, `make(1)`...
template <auto make, int count>
const std::vector<Prop>& Once() {
  static const std::vector<Prop> variants = [] {
    std::vector<Prop> props;
    for (int variant = 0; variant < count; ++variant) props.push_back(make(variant));
    return props;
  }();
  return variants;
}

}  // namespace cs::world
