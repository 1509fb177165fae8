/*
 * Small value types for screen-like areas, boxes and rays, with the sums that are done on them.
 */
#pragma once

#include "engine/math/math.h"

namespace cs {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    // The far edges are left out, so that rectangles side by side do not both hold a point on
    // their shared edge.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until something is added.
struct Bounds {
  // Starting with min above max lets the first Add replace both corners, and makes adding an empty
  // box change nothing.
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) / 2.f; }
  Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace cs
