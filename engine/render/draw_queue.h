#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace cs {

class SceneObject;

/// One placement of a mesh, as the GPU reads it.
struct Instance {
  glm::mat3x4 rows{1};
  Color32 tint = kWhite;

  static glm::mat3x4 RowsOf(const Mat4& placement) { return glm::mat3x4(glm::transpose(placement)); }
};

/// Whether a placement turns triangles inside out.
inline bool IsMirrored(const Mat4& placement) { return glm::determinant(glm::mat3(placement)) < 0; }

/// One draw call.
struct DrawItem {
  static constexpr int kAllSlots = -1;

  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  int slot = kAllSlots;
  Bounds bounds;  // in the world
  float distance = 0;
  int layer = 0;
  bool mirrored = false;
  bool shadowed = false;
  const SceneObject* object = nullptr;  // of a mesh renderer
  int firstInstance = 0, instanceCount = 1;
  float scale = 1;  // the greatest of any placement, along any axis
};

/// Everything that one camera draws, sorted by pass.
class DrawQueue {
 public:
  std::vector<DrawItem> opaque, transparent, casters;
  /// Casters that never move, for the shadow map that keeps them, when it is drawn anew.
  std::vector<DrawItem> stillCasters;
  std::vector<Instance> instances;

  void Clear();
  /// Stores the placements, and points the item at them.
  void Place(DrawItem& item, std::span<const Instance> placements);
  void Show(const DrawItem& item);
  void CastShadow(const DrawItem& item);
  void CastStillShadow(const DrawItem& item);
  /// Opaque things front to back, transparent ones back to front.
  void Sort();

  /// An empty mesh that lasts until the next Clear, for quads built in world space.
  Mesh& ScratchMesh();
  /// Keeps a material until the next Clear.
  const Material& Keep(Material material) { return m_materials.emplace_back(std::move(material)); }
  /// Shows a scratch mesh, unless it is empty.
  void ShowScratch(Mesh& mesh, const Material& material, float distance);

 private:
  std::deque<Mesh> m_meshes;
  std::size_t m_meshesUsed = 0;
  std::deque<Material> m_materials;
};

/// Corners from the bottom left, clockwise.
void AddQuad(Mesh& mesh, const std::array<Vec3, 4>& corners, Color32 color, Rect uv = {0, 0, 1, 1});
inline void AddQuad(Mesh& mesh, Vec3 center, Vec3 toRight, Vec3 toTop, Color32 color, Rect uv = {0, 0, 1, 1}) {
  AddQuad(mesh,
          {center - toRight - toTop, center - toRight + toTop, center + toRight + toTop, center + toRight - toTop},
          color, uv);
}

bool IsTransparent(const Material& material);

}  // namespace cs
