/*
 * Stores one float for each point of a square lattice centred on the map's origin, row after row.
 * Code fills a grid by sweeping a region with `Around` or `Everywhere`, whose visitor may change
 * values in place, and reads it back between points with `Sample`. Grids of different sides cover
 * the same square, so a coarse one can be sampled at the points of a finer one.
 */
#pragma once

#include <vector>

#include "content/world/layout.h"

namespace cs::world {

/// Values at even steps over the map's square, its edges included.
class Grid {
 public:
  explicit Grid(int side, float fill = 0) : m_side(side), m_values(std::size_t(side) * side, fill) {}

  int Side() const { return m_side; }
  // Both edges hold points, so 513 points span 512 cells; a side needs at least 2.
  float CellSize() const { return kMapSize / float(m_side - 1); }
  Vec2 PointOf(int column, int row) const { return Vec2(column, row) * CellSize() - kMapSize / 2; }
  float& At(int column, int row) { return m_values[std::size_t(row) * m_side + column]; }
  float At(int column, int row) const { return m_values[std::size_t(row) * m_side + column]; }
  const std::vector<float>& Values() const { return m_values; }

  /// Interpolated; the edge's value beyond the square.
  float Sample(Vec2 point) const {
    // Stopping just short of the last point keeps `column + 1` and `row + 1` in range: with 513
    // points the cell ends at 511.999.
    const Vec2 cell = glm::clamp((point + kMapSize / 2) / CellSize(), 0.f, float(m_side) - 1.001f);
    const int column = int(cell.x), row = int(cell.y);
    const float across = cell.x - float(column);
    return LerpUnclamped(LerpUnclamped(At(column, row), At(column + 1, row), across),
                         LerpUnclamped(At(column, row + 1), At(column + 1, row + 1), across), cell.y - float(row));
  }

  /// Calls `visit(point, value)` for every value in the square of `radius` about `centre`.
  void Around(Vec2 centre, float radius, auto&& visit) {
    const auto cellOf = [&](Vec2 point) {
      return glm::ivec2(glm::clamp((point + kMapSize / 2) / CellSize(), 0.f, float(m_side - 1)));
    };
    // Cells round down, so the added cell keeps the far edge of the square covered.
    const glm::ivec2 first = cellOf(centre - radius), last = cellOf(centre + radius + CellSize());
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) visit(PointOf(column, row), At(column, row));
    }
  }
  void Everywhere(auto&& visit) { Around({}, kMapSize, visit); }

 private:
  int m_side;
  std::vector<float> m_values;
};

}  // namespace cs::world
