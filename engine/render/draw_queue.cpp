/*
 * Sorts one camera's draw items into opaque, transparent and shadow-casting lists, and owns the
 * placements, scratch meshes and kept materials they point to. Clear starts a round. Place then
 * gives an item its range of instances, and must come before Show or the casting calls, as those
 * store copies of the item. Sort comes last, once both visible lists are full.
 */
#include "engine/render/draw_queue.h"

namespace cs {
namespace {

using Kind = Shaders::Definition::Kind;

/// Water and marks on the ground stretch far, so their distance says nothing: they go under the rest.
int TransparentRank(const Material& material) {
  if (material.Definition().kind == Kind::Water) return 0;
  return material.depthBias > 0 ? 1 : 2;
}

/// The ground lies under what stands near it, so it waits for that.
float OpaqueDistance(const DrawItem& item) {
  // Ground at distance 10 sorts as 10 * 1.3 + 25 = 38, so an object at 37 still draws before it.
  constexpr float kGroundDelay = 25;
  return item.material->Definition().kind == Kind::Ground ? item.distance * 1.3f + kGroundDelay : item.distance;
}

bool CastsShadow(const Material& material) {
  return !IsTransparent(material) || material.Definition().kind == Kind::Glass;
}

}  // namespace

bool IsTransparent(const Material& material) {
  switch (material.Definition().kind) {
    case Kind::LitTransparent:
    case Kind::Glass:
    case Kind::Water:
    case Kind::UnlitTransparent:
    case Kind::Additive:
    case Kind::Puff:
      return true;
    default:
      return false;
  }
}

void DrawQueue::Clear() {
  opaque.clear();
  transparent.clear();
  casters.clear();
  stillCasters.clear();
  // Items that skip Place keep firstInstance 0, so index 0 must hold an untransformed placement.
  instances.assign(1, Instance());  // for what is already in world space
  m_meshesUsed = 0;
  m_materials.clear();
}

void DrawQueue::Place(DrawItem& item, std::span<const Instance> placements) {
  item.firstInstance = int(instances.size());
  item.instanceCount = int(placements.size());
  instances.insert(instances.end(), placements.begin(), placements.end());
  Vec4 squares;
  for (const Instance& placed : placements) {
    // Summing the squared rows gives the squared length of each axis column; w holds the
    // translation and is left out below. Scales of 1, 2 and 3 give 1, 4 and 9, hence 3.
    const glm::mat3x4 squared = glm::matrixCompMult(placed.rows, placed.rows);
    squares = glm::max(squares, squared[0] + squared[1] + squared[2]);
  }
  item.scale = std::sqrt(std::max({squares.x, squares.y, squares.z}));
}

void DrawQueue::Show(const DrawItem& item) { (IsTransparent(*item.material) ? transparent : opaque).push_back(item); }

void DrawQueue::CastShadow(const DrawItem& item) {
  if (CastsShadow(*item.material)) casters.push_back(item);
}

void DrawQueue::CastStillShadow(const DrawItem& item) {
  if (CastsShadow(*item.material)) stillCasters.push_back(item);
}

void DrawQueue::Sort() {
  std::ranges::stable_sort(opaque, {}, OpaqueDistance);
  // Far things get the smaller key: -30 sorts before -10. Distance decides only between equal draw
  // order and rank.
  std::ranges::stable_sort(transparent, {}, [](const DrawItem& item) {
    return std::tuple(item.material->drawOrder, TransparentRank(*item.material), -item.distance);
  });
}

Mesh& DrawQueue::ScratchMesh() {
  // A deque keeps earlier meshes in place as it grows, so the pointers in queued items hold.
  if (m_meshesUsed == m_meshes.size()) m_meshes.emplace_back().dynamic = true;
  Mesh& mesh = m_meshes[m_meshesUsed++];
  mesh.positions.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
  mesh.indices.clear();
  mesh.Changed();
  return mesh;
}

// The item keeps both addresses, so a temporary material must first go through Keep.
void DrawQueue::ShowScratch(Mesh& mesh, const Material& material, float distance) {
  if (mesh.indices.empty()) return;
  mesh.RecalculateBounds();
  Show({.mesh = &mesh, .material = &material, .bounds = mesh.bounds, .distance = distance});
}

void AddQuad(Mesh& mesh, const std::array<Vec3, 4>& corners, Color32 color, Rect uv) {
  const auto first = std::uint32_t(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
  mesh.uvs.insert(mesh.uvs.end(), {uv.Min(), {uv.x, uv.Max().y}, uv.Max(), {uv.Max().x, uv.y}});
  mesh.colors.insert(mesh.colors.end(), corners.size(), color);
  // Counted from `first`, since the mesh may hold quads already: a second one uses 4, 5, 6 and 4,
  // 6, 7.
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace cs
