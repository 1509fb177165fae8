#pragma once

#include <vector>

#include "engine/math/shapes.h"

namespace cs {

class Terrain;

/// How high the ground rises round the eye, by bearing and distance: what lies behind a hill need not be drawn.
class Horizon {
 public:
  /// Hides nothing.
  Horizon() = default;
  Horizon(const Terrain& terrain, Vec3 eye, float range);

  bool Hides(const Bounds& box) const;

 private:
  static constexpr int kBearings = 256;
  static constexpr float kRingSpacing = 16;  // metres

  Vec3 m_eye{};
  int m_rings = 0;
  std::vector<float> m_slopes;  // the steepest ground up to each ring, at [ring * kBearings + bearing]
};

}  // namespace cs
