#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain.h"

namespace cs {

/// The height at a fraction of a cell whose corners are, in order, at (0, 0), (1, 0), (0, 1) and (1, 1).
inline float HeightInCell(const std::array<float, 4>& corners, Vec2 at) {
  if (at.x + at.y <= 1) return corners[0] + (corners[1] - corners[0]) * at.x + (corners[2] - corners[0]) * at.y;
  return corners[3] + (corners[2] - corners[3]) * (1 - at.x) + (corners[1] - corners[3]) * (1 - at.y);
}

/// A terrain as a quadtree of meshes, each used from where its error shrinks to a few pixels. A coarse patch never
/// rises above the true ground, so it cannot swallow a road; skirts hide the steps between neighbours.
class TerrainPatches {
 public:
  explicit TerrainPatches(std::shared_ptr<const TerrainData> data);

  static bool CanDraw(const TerrainData& data);
  bool IsFor(const TerrainData& data) const { return m_data.get() == &data; }
  void Submit(const Terrain& terrain, const View& view, DrawQueue& queue);

 private:
  struct Patch {
    int column = 0, row = 0;  // of its first sample
    int step = 1;             // samples a quad
    Bounds bounds;
    float error = 0;  // metres
    std::vector<float> heights;
    std::unique_ptr<Mesh> mesh;
    std::vector<Patch> children;
    int lastUse = 0;
  };

  float Sample(int column, int row) const { return m_data->heights[std::size_t(row) * m_data->resolution + column]; }
  Patch MakePatch(int column, int row, int step) const;
  /// Fewer than kQuads where the patch lies level, as many quads then look the same as one.
  int QuadsAlongSide(const Patch& patch) const;
  std::unique_ptr<Mesh> MakeMesh(const Patch& patch) const;
  void Choose(Patch& patch, const Terrain& terrain, const View& view, std::vector<Patch*>& chosen);
  void Forget(Patch& patch);

  std::shared_ptr<const TerrainData> m_data;
  std::vector<Patch> m_roots;
  Material m_plain, m_grained;
  int m_submissions = 0;
};

}  // namespace cs
