#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/gl/context.h"

namespace cs::gl {

/// The vertex shaders' input locations.
enum Attribute { kPosition, kNormal, kUv, kColor, kRow0, kRow1, kRow2, kTint };

/// Reads an attribute from the bound buffer: floats, or for GL_UNSIGNED_BYTE bytes scaled to 0..1.
void PointAttribute(int attribute, int components, GLenum type, std::size_t stride, std::size_t offset);

/// A mesh on the GPU.
class MeshBuffers {
 public:
  /// Brought up to date.
  static MeshBuffers& Of(const Mesh& mesh);

  /// Draws the item's slot, with its placements from `instances`. Returns the number of triangles.
  int Draw(const DrawItem& item, GLuint instances) const;

  float LongestEdge() const { return m_longestEdge; }

 private:
  void Fill(const Mesh& mesh);

  Handle m_layout{Handle::Kind::VertexArray};
  Handle m_vertices{Handle::Kind::Buffer};
  Handle m_indices{Handle::Kind::Buffer};
  std::uint32_t m_indexCount = 0;
  float m_longestEdge = 0;
};

}  // namespace cs::gl
