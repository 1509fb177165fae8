/*
 * Turns ribs of points into flat triangles, rounds their shading and finds where a line meets
 * them. Skin appends to the faces and may run several times with different crease angles.
 * SmoothNormals must follow the last of those calls, because it blends the normals of whatever
 * faces exist by then. Probe reads only positions and facings, so it works before or after
 * smoothing.
 */
#include "content/cars/body/shell.h"

#include <map>

#include "content/modelling/polygons.h"

namespace cs::cars {
namespace {

constexpr float kSameSpot = 0.001f;  // metres

std::array<int, 3> SpotOf(Vec3 position) {
  // Corners that round to the same millimetre share a key: x 0.5004 and x 0.4996 both give 500.
  const Vec3 cell = glm::round(position / kSameSpot);
  return {int(cell.x), int(cell.y), int(cell.z)};
}

float CornerAngle(const Shell::Face& face, int corner) {
  const Vec3 tip = face.corners[corner].position;
  return AngleBetween(face.corners[(corner + 1) % 3].position - tip, face.corners[(corner + 2) % 3].position - tip);
}

}  // namespace

Vec2 unwrap::Mirrored(Vec2 uv) {
  // For uv.y 0.25 the height on the sheet is 1.8 m, below 3.96, so it folds about the body line:
  // 3.96 / 7.2 - 0.25 = 0.30, which is 2.16 m.
  const float line = uv.y * kSheetSize < 2 * kBodyLine ? kBodyLine : kCabinLine;
  return {uv.x, 2 * line / kSheetSize - uv.y};
}

void Shell::Skin(const std::vector<Rib>& ribs, const std::function<Finish(int, int)>& finishOf, float creaseDegrees) {
  const auto addFace = [&](const std::array<Point, 3>& points, Finish finish) {
    constexpr float kLeastArea = 1e-6f;
    const Vec3 area = Cross(points[1].position - points[0].position, points[2].position - points[0].position);
    // Where ribs meet in a point a triangle collapses; it is dropped, as it has no direction to
    // face.
    if (Length(area) < kLeastArea) return;
    Face& face = faces.emplace_back(Face{.facing = FacingOf(area), .finish = finish, .creaseDegrees = creaseDegrees});
    for (int i = 0; i < 3; ++i) {
      face.corners[i] = {points[i].position, face.facing, points[i].sheet / unwrap::kSheetSize, finish.color};
    }
  };
  for (int rib = 0; rib + 1 < std::ssize(ribs); ++rib) {
    // The next rib is read at the same steps, so it needs at least as many points as this one.
    for (int step = 0; step + 1 < std::ssize(ribs[rib]); ++step) {
      const Point &a = ribs[rib][step], &b = ribs[rib][step + 1], &c = ribs[rib + 1][step + 1],
                  &d = ribs[rib + 1][step];
      const Finish finish = finishOf(rib, step);
      const bool cutFromA = Distance(a.position, c.position) <= Distance(b.position, d.position);
      addFace({a, b, cutFromA ? c : d}, finish);
      addFace({cutFromA ? a : b, c, d}, finish);
    }
  }
}

void Shell::SmoothNormals() {
  struct Share {
    Vec3 facing;
    float weight;
  };
  std::map<std::array<int, 3>, std::vector<Share>> shares;
  // Weighting by angle stops the cut of a panel from tilting the normal: a square corner counts 90
  // degrees, whether one triangle fills it or two.
  for (const Face& face : faces) {
    for (int i = 0; i < 3; ++i) shares[SpotOf(face.corners[i].position)].push_back({face.facing, CornerAngle(face, i)});
  }

  for (Face& face : faces) {
    const float creaseCosine = std::cos(face.creaseDegrees * kDegToRad);
    for (MeshBuilder::Vertex& corner : face.corners) {
      Vec3 sum{};
      for (const Share& share : shares[SpotOf(corner.position)]) {
        if (Dot(share.facing, face.facing) > creaseCosine) sum += share.facing * share.weight;
      }
      if (corner.position.x < kSameSpot) sum.x = 0;  // the left half pulls the other way
      corner.normal = Normalized(sum);
    }
  }
}

std::optional<Vec3> Shell::Probe(Vec3 point, Vec3 outwards) const {
  constexpr float kTolerance = 1e-6f;
  std::optional<Vec3> outermost;
  for (const Face& face : faces) {
    const float slant = Dot(face.facing, outwards);
    // Skips faces seen from behind or edge-on, which also keeps the division below away from zero.
    if (slant <= kTolerance) continue;
    const Vec3 hit = point + outwards * (Dot(face.corners[0].position - point, face.facing) / slant);
    const auto isInsideEdge = [&](int edge) {
      const Vec3 from = face.corners[edge].position, to = face.corners[(edge + 1) % 3].position;
      return Dot(Cross(to - from, hit - from), face.facing) >= -kTolerance;
    };
    const bool isFurtherOut = !outermost || Dot(hit - *outermost, outwards) > 0;
    if (isFurtherOut && isInsideEdge(0) && isInsideEdge(1) && isInsideEdge(2)) outermost = hit;
  }
  return outermost;
}

}  // namespace cs::cars
