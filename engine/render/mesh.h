#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace cs {

namespace gl {
class MeshBuffers;

/// The GPU's copy of a mesh. A copy of the mesh starts without one.
struct MeshCache {
  MeshCache() = default;
  MeshCache(const MeshCache&) {}
  MeshCache& operator=(const MeshCache&) {
    stale = true;
    return *this;
  }

  std::shared_ptr<MeshBuffers> buffers;
  bool stale = true;
};
}  // namespace gl

/// Triangles, clockwise seen from the front, so that Cross(b - a, c - a) points outwards.
/// Normals, texture coordinates and colours are each empty or one a position.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color32> colors;
  std::vector<std::uint32_t> indices;
  /// Where in `indices` the second, third... material slot starts.
  std::vector<std::uint32_t> slotStarts;
  Bounds bounds;
  bool dynamic = false;  // changes most frames
  mutable gl::MeshCache gpu{};

  void RecalculateNormals();
  void RecalculateBounds();
  /// Call after changing a mesh that may have been drawn.
  void Changed() { gpu.stale = true; }
  int TriangleCount() const { return int(indices.size() / 3); }
};
using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace cs
