#pragma once

#include <functional>
#include <vector>

#include "engine/math/math.h"

namespace cs::world {

/// A point of the map: x east, y north.
inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float height) { return {point.x, height, point.y}; }
/// The level direction a quarter turn to the right.
inline Vec3 RightOf(Vec3 direction) { return Normalized(Vec3(direction.z, 0, -direction.x)); }

/// A turning point of a road, rounded to `radius` metres, or as far as its neighbours leave room for.
struct Bend {
  Vec2 at{};
  float radius = 0;
};

/// The middle of a road: straights and arcs, sampled at even steps and addressed by the distance along them.
/// A closed line wraps distances; an open one holds its ends.
class CentreLine {
 public:
  static constexpr float kStep = 4;  // metres between points, about

  CentreLine() = default;
  /// From the first bend to the last; it is closed when those two are the same point.
  CentreLine(const std::vector<Bend>& bends, const std::function<float(Vec2)>& heightAt);

  /// A closed line repeats its first point at the end.
  const std::vector<Vec3>& Points() const { return m_points; }
  bool IsClosed() const { return m_closed; }
  float Length() const { return m_length; }
  float Step() const { return m_length / float(m_points.size() - 1); }

  /// `right` moves the point sideways at the same height.
  Vec3 PointAt(float distance, float right = 0) const;
  Vec3 DirectionAt(float distance) const;
  Pose PoseAt(float distance, float right = 0) const;
  /// One over the radius; positive in a right-hand bend.
  float CurvatureAt(float distance) const;
  /// The distance along the line of its nearest point on the map.
  float Locate(Vec3 point) const;
  /// Points at most `spacing` apart, both ends included; `to` may lie before `from`.
  std::vector<Vec3> Stretch(float from, float to, float spacing, float right = 0) const;
  /// The same closed line, beginning `distance` further on.
  CentreLine StartingAt(float distance) const;

 private:
  Vec3 MiddleAt(float distance) const;

  std::vector<Vec3> m_points;
  float m_length = 0;
  bool m_closed = false;
};

}  // namespace cs::world
