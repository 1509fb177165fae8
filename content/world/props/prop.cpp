/*
 * Turns the meshes and colliders gathered in a PropBuilder into a finished Prop. Callers first
 * fill body, detail, distant and the surfaces, and Build then joins them into scenery models with
 * their viewing distances. Build is const and copies the gathered Prop, so the builder is left as
 * it was.
 */
#include "content/world/props/prop.h"

#include "content/modelling/materials.h"

namespace cs::world {
namespace {

MeshPtr Joined(const MeshBuilder& first, const MeshBuilder& second) {
  return MeshBuilder().Append(*first.Build()).Append(*second.Build()).Build();
}

SceneryModelPtr ModelOf(std::vector<SceneryModel::Level> levels, const MaterialPtr& material, int layer) {
  return std::make_shared<const SceneryModel>(SceneryModel{std::move(levels), material, true, layer});
}

}  // namespace

// The box is sunk half a metre below the line so that no gap opens under it on uneven ground. With
// a height of 3 it is 3.5 tall and centred 1.25 up, so it runs from -0.5 to 3.
Solid WallBetween(Vec3 from, Vec3 to, float thickness, float height) {
  constexpr float kFooting = 0.5f;
  const Vec3 middle = (from + to) / 2.f + kUp * (height - kFooting) / 2.f;
  return {{middle, LookRotation(to - from)}, {thickness, height + kFooting, Distance(from, to)}};
}

MeshBuilder& PropBuilder::Surfaces(const MaterialPtr& material) {
  for (const auto& [used, mesh] : m_surfaces) {
    if (used == material) return *mesh;
  }
  // The builders live on the heap, so a reference returned earlier stays valid when the vector
  // grows.
  return *m_surfaces.emplace_back(material, std::make_unique<MeshBuilder>()).second;
}

PropBuilder& PropBuilder::SolidBlock(Vec3 base, Vec3 size) {
  body.Block(base, size);
  return Collide(base, size).Occlude(base, size);
}

PropBuilder& PropBuilder::Collide(Vec3 base, Vec3 size) {
  m_prop.solids.push_back({{base + kUp * size.y / 2.f}, size});
  return *this;
}

PropBuilder& PropBuilder::Occlude(Vec3 base, Vec3 size) {
  m_prop.occluders.push_back({{base + kUp * size.y / 2.f}, size});
  return *this;
}

PropBuilder& PropBuilder::Trunk(float radius, float height) {
  m_prop.trunk = {radius, height};
  return *this;
}

PropBuilder& PropBuilder::Shade(float radius) {
  m_prop.shade = radius;
  return *this;
}

Prop PropBuilder::Build(Vec2 footprint, Sight sight) const {
  Prop prop = m_prop;
  prop.footprint = footprint;
  prop.layer = sight.layer;
  prop.sight = sight.body;

  std::vector<SceneryModel::Level> levels;
  // The body goes into both levels, since one level replaces the other with distance. Without any
  // detail the second level alone serves from close up.
  if (detail.TriangleCount() > 0) levels.push_back({Joined(body, detail), sight.detail});
  if (body.TriangleCount() + distant.TriangleCount() > 0) levels.push_back({Joined(body, distant), sight.body});
  if (!levels.empty()) prop.models.push_back(ModelOf(std::move(levels), materials::Matte(), sight.layer));
  for (const auto& [material, mesh] : m_surfaces) {
    prop.models.push_back(ModelOf({{mesh->Build(), sight.body}}, material, sight.layer));
  }
  return prop;
}

}  // namespace cs::world
