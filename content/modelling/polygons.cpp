/*
 * Measures, cuts and generates polygons with free functions that share no state. Triangulate takes
 * its sense of direction from AreaVector and FacingOf, and DistanceToPolygon takes the least
 * DistanceToSegment and adds a sign. The outline makers do not repeat their first corner at the
 * end.
 */
#include "content/modelling/polygons.h"

#include <numeric>

namespace cs {

Vec3 AreaVector(const std::vector<Vec3>& corners) {
  Vec3 sum{};
  // A fan from corner 0. In hollow outlines some triangles count negative and cancel the excess;
  // fewer than three corners give zero.
  for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum / 2.f;
}

Vec3 FacingOf(Vec3 areaVector) {
  constexpr float kLeastArea = 1e-10f;
  const float area = Length(areaVector);
  return area > kLeastArea ? areaVector / area : Vec3();
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec3>& corners) {
  const Vec3 facing = FacingOf(AreaVector(corners));
  // Positive where a, b, c turn the same way as the whole outline, so b is a convex corner.
  const auto turn = [&](int a, int b, int c) {
    return Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), facing);
  };
  std::vector<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);

  std::vector<std::array<int, 3>> triangles;
  // A square first yields (0, 1, 2), which removes corner 1, then (0, 2, 3). `refused` counts the
  // tips turned down since the last cut.
  for (std::size_t at = 0, refused = 0; left.size() >= 3; at %= left.size()) {
    const std::size_t tip = (at + 1) % left.size();
    const int a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
    const auto isInside = [&](int other) {
      const bool isCorner =
          corners[other] == corners[a] || corners[other] == corners[b] || corners[other] == corners[c];
      return !isCorner && turn(a, b, other) >= 0 && turn(b, c, other) >= 0 && turn(c, a, other) >= 0;
    };
    // An outline that crosses itself has no clean ear left; it is cut anyway, so that the loop ends.
    const bool isEar = turn(a, b, c) > 0 && std::ranges::none_of(left, isInside);
    if (!isEar && ++refused <= left.size()) {
      ++at;
      continue;
    }
    // Flat and inward tips are dropped without a triangle.
    if (turn(a, b, c) > 0) triangles.push_back({a, b, c});
    left.erase(left.begin() + std::ptrdiff_t(tip));
    refused = 0;
  }
  return triangles;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // Coincident ends would divide zero by zero.
  const float share = along == Vec2() ? 0 : Dot(point - from, along) / LengthSquared(along);
  return Distance(point, Lerp(from, to, share));
}

float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
  float nearest = kInfinity;
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
    nearest = std::min(nearest, DistanceToSegment(point, from, to));
    const bool spansHeight = (from.y > point.y) != (to.y > point.y);
    // Counts crossings to the right of the point; an odd number means inside. The uneven
    // comparison counts a corner shared by two edges once and skips level edges, which have no
    // height to divide by.
    if (spansHeight && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 radii, int sides) {
  std::vector<Vec2> outline;
  for (int side = 0; side < sides; ++side) {
    const float angle = kTwoPi * float(side) / float(sides);
    outline.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

std::vector<Vec2> StarOutline(Vec2 center, float tipRadius, float notchRadius, int tips) {
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 2 * tips; ++corner) {
    const float angle = kPi * float(corner) / float(tips);
    // Even corners are tips and odd ones notches: five tips make steps of 36 degrees.
    outline.push_back(center + (corner % 2 ? notchRadius : tipRadius) * Vec2(-std::sin(angle), std::cos(angle)));
  }
  return outline;
}

}  // namespace cs
