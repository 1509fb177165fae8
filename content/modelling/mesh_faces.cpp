/*
 * Turns flat faces and sheets of point rows into the builder's vertices and triangles. A flat face
 * gets its own vertices with one normal, so its edges stay hard. A sheet goes through QuadGrid,
 * which finds a facing for each quad and blends neighbours within the crease angle, and AddSheet
 * then shares vertices wherever the blended normals agree. Faces without a facing are left out of
 * polygons and sheets.
 */
#include "content/modelling/mesh_builder.h"
#include "content/modelling/polygons.h"

namespace cs {
namespace {

/// The quads between rows of points, and the normals with which their corners shade.
class QuadGrid {
 public:
  // Needs at least one row, and rows of equal length, since the first sets the step count: 5
  // points make 4 quads when open and 5 when closed. The rows are held by reference and must
  // outlive the grid.
  QuadGrid(const std::vector<MeshBuilder::Ring>& rows, bool closedRows)
      : m_rows(rows), m_closed(closedRows), m_strips(int(rows.size()) - 1), m_steps(int(rows[0].size()) - !closedRows) {
    for (int row = 0; row < m_strips; ++row) {
      for (int step = 0; step < m_steps; ++step) {
        // The cross product of the diagonals still gives a facing when one side shrinks to a
        // point, as at the tip of a cone.
        m_facings.push_back(
            FacingOf(Cross(Point(row + 1, step + 1) - Point(row, step), Point(row + 1, step) - Point(row, step + 1))));
      }
    }
  }

  int Strips() const { return m_strips; }
  int Steps() const { return m_steps; }
  Vec3 Point(int row, int step) const { return m_rows[row][step % m_rows[row].size()]; }

  Vec3 Facing(int row, int step) const {
    // Closed rows wrap round: with 5 steps, -1 becomes 4 and 5 becomes 0. Beyond an open edge the
    // result is zero, which adds nothing to a mean.
    if (m_closed) step = (step + m_steps) % m_steps;
    const bool exists = row >= 0 && row < m_strips && step >= 0 && step < m_steps;
    return exists ? m_facings[row * m_steps + step] : Vec3();
  }

  /// The mean of the quads round a point that lie within the crease angle of `facing`.
  Vec3 NormalAt(int row, int step, Vec3 facing, float creaseCosine) const {
    Vec3 sum{};
    for (const Vec3& other :
         {Facing(row - 1, step - 1), Facing(row - 1, step), Facing(row, step - 1), Facing(row, step)}) {
      // The equality test keeps a quad in its own mean when the crease is 0 degrees, where the
      // cosine is 1 and no dot product need exceed it. At 62 degrees the cosine is about 0.47, so
      // quads 45 degrees apart blend and those at 90 stay sharp.
      if (other == facing || Dot(other, facing) > creaseCosine) sum += other;
    }
    return Normalized(sum);
  }

 private:
  const std::vector<MeshBuilder::Ring>& m_rows;
  bool m_closed;
  int m_strips, m_steps;
  std::vector<Vec3> m_facings;
};

}  // namespace

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = FacingOf(Cross(b - a, c - a));
  return Triangle({a, normal, {0, 0}, m_color}, {b, normal, {0, 1}, m_color}, {c, normal, {1, 1}, m_color});
}

MeshBuilder& MeshBuilder::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const std::uint32_t first = AddVertex(a);
  AddVertex(b);
  AddVertex(c);
  AddTriangle(first, first + 1, first + 2);
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
  // One normal serves all four corners, so they should lie in one plane. The quad is split along a
  // to c.
  const Vec3 normal = FacingOf(Cross(c - a, d - b));
  const std::uint32_t first = AddVertex({a, normal, uv.Min(), m_color});
  AddVertex({b, normal, {uv.x, uv.Max().y}, m_color});
  AddVertex({c, normal, uv.Max(), m_color});
  AddVertex({d, normal, {uv.Max().x, uv.y}, m_color});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
  return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 facing, Rect uv) {
  // A facing straight up or down has no level part, and its cross product with kUp would be zero,
  // so kForward stands in to give the panel a width direction.
  const bool isLevel = Normalized(Flat(facing)) == Vec3();
  const Vec3 right = Normalized(Cross(facing, isLevel ? kForward : kUp));
  const Vec3 across = right * (size.x / 2), up = Normalized(Cross(right, facing)) * (size.y / 2);
  return Quad(center - across - up, center - across + up, center + across + up, center + across - up, uv);
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
  const Vec3 normal = FacingOf(AreaVector(corners));
  // Outlines that enclose no area add nothing, not even vertices.
  if (normal == Vec3()) return *this;
  const auto first = std::uint32_t(m_vertices.size());
  for (const Vec3& corner : corners) AddVertex({corner, normal, {}, m_color});
  for (const auto [a, b, c] : Triangulate(corners)) AddTriangle(first + a, first + b, first + c);
  return *this;
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Vec3 facing, int sides) {
  const Quat turn = RotationBetween(kForward, facing);
  Ring corners;
  // The outline lies in X and Y, so it is turned from kForward to the wanted facing.
  for (const Vec2& point : EllipseOutline({}, Vec2(radius), sides)) corners.push_back(center + turn * Vec3(point, 0));
  return Polygon(corners);
}

MeshBuilder& MeshBuilder::Surface(const std::vector<Ring>& rows) {
  AddSheet(rows, false);
  return *this;
}

void MeshBuilder::AddSheet(const std::vector<Ring>& rows, bool closedRows) {
  if (rows.size() < 2 || rows[0].size() < 2) return;
  const QuadGrid grid(rows, closedRows);
  const float creaseCosine = std::cos(m_creaseDegrees * kDegToRad);

  // Quads that shade a point alike share its vertex.
  std::vector<std::vector<std::pair<Vec3, std::uint32_t>>> made(rows.size() * (grid.Steps() + 1));
  // Exact comparison works because NormalAt adds the same quads in the same order for every
  // caller. The extra column gives a closed seam its own vertices: with 5 points, step 5 is point
  // 0 again but has u = 1, so the texture does not run backwards across the last quad.
  const auto vertexAt = [&](int row, int step, Vec3 facing) {
    const Vec3 normal = grid.NormalAt(row, step, facing, creaseCosine);
    auto& variants = made[row * (grid.Steps() + 1) + step];
    for (const auto& [madeNormal, index] : variants) {
      if (madeNormal == normal) return index;
    }
    const Vec2 uv{float(step) / float(grid.Steps()), float(row) / float(grid.Strips())};
    return variants.emplace_back(normal, AddVertex({grid.Point(row, step), normal, uv, m_color})).second;
  };

  for (int row = 0; row < grid.Strips(); ++row) {
    for (int step = 0; step < grid.Steps(); ++step) {
      const Vec3 facing = grid.Facing(row, step);
      if (facing == Vec3()) continue;
      const std::uint32_t a = vertexAt(row, step, facing), b = vertexAt(row, step + 1, facing);
      const std::uint32_t c = vertexAt(row + 1, step + 1, facing), d = vertexAt(row + 1, step, facing);
      // Where a row shrinks to a point, one of the two triangles has no area and is skipped. The
      // other still fills the quad.
      if (grid.Point(row, step) != grid.Point(row, step + 1)) AddTriangle(a, b, c);
      if (grid.Point(row + 1, step) != grid.Point(row + 1, step + 1)) AddTriangle(a, c, d);
    }
  }
}

}  // namespace cs
