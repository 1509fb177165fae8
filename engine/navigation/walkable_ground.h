#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace cs {

struct Mesh;
class NavigationMesh;

/// The baked form of a navigation mesh, and the search for ways over it.
class WalkableGround {
 public:
  /// The mesh must have triangles.
  explicit WalkableGround(const NavigationMesh& source);
  ~WalkableGround();

  bool IsNear(Vec3 point);
  /// The first corner of the way that is more than `reached` metres off, or its end. The way ends as near to `to` as
  /// can be got.
  Vec3 NextCorner(Vec3 from, Vec3 to, float reached);

 private:
  struct Tile {
    std::vector<int> corners;  // of the triangles that reach into it, until it is baked
  };
  struct Way {
    std::vector<Vec3> corners;
    bool arrives = false;
  };

  void SortIntoTiles();
  void ForTilesIn(const Bounds& box, float margin, const auto& visit);
  void BakeAround(const Bounds& box, float margin);
  void Bake(int x, int z, const std::vector<int>& corners);
  Way Search(Vec3 from, Vec3 to) const;

  std::shared_ptr<const Mesh> m_ground;
  float m_cellSize, m_agentRadius, m_maxSlope;
  float m_tileSize;
  int m_borderCells;
  Bounds m_bounds;
  int m_columns = 0, m_rows = 0;
  std::vector<Tile> m_tiles;
  std::unique_ptr<dtNavMesh> m_mesh;
  std::unique_ptr<dtNavMeshQuery> m_query;
};

}  // namespace cs
