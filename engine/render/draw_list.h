#pragma once

#include <array>
#include <vector>

#include "engine/render/texture.h"

namespace cs {

/// Blended 2D triangles over the finished picture, in pixels from the bottom left.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
  };
  struct Batch {
    TexturePtr texture;  // none: plain white
    Rect clip;
    std::size_t firstVertex = 0, vertexCount = 0;
  };
  std::vector<Vertex> vertices;  // three a triangle
  std::vector<Batch> batches;
  Rect clip{0, 0, 1e6f, 1e6f};  // for what is added next

  void AddTriangle(const TexturePtr& texture, const std::array<Vertex, 3>& corners);
  /// Corners in order round the quad.
  void AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners);
  void Clear();
};

}  // namespace cs
