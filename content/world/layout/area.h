#pragma once

#include "content/world/layout/centre_line.h"

namespace cs::world {

/// A rectangle of the map, `size.x` wide and `size.y` long, its length pointing along `heading`.
struct Area {
  Vec2 centre{};
  Vec2 size{};
  float heading = 0;  // degrees from north towards east

  /// From metres right of and ahead of the centre.
  Vec2 ToMap(Vec2 local) const { return centre + Turned(local, heading); }
  /// Negative inside.
  float DistanceTo(Vec2 point) const {
    const Vec2 outside = glm::abs(Turned(point - centre, -heading)) - size / 2.f;
    return Length(glm::max(outside, Vec2(0))) + std::min(std::max(outside.x, outside.y), 0.f);
  }
  /// Clockwise.
  std::vector<Vec2> Corners() const {
    const Vec2 half = size / 2.f;
    return {ToMap(-half), ToMap({-half.x, half.y}), ToMap(half), ToMap({half.x, -half.y})};
  }
  Area Grown(float margin) const { return {centre, size + 2 * margin, heading}; }

 private:
  static Vec2 Turned(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
    return {v.x * cosine + v.y * sine, v.y * cosine - v.x * sine};
  }
};

}  // namespace cs::world
