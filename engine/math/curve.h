#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace cs {

/// Hermite keys in rising time; holds its first and last value beyond its ends.
struct Curve {
  struct Key {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
  };
  std::vector<Key> keys;

  /// Straight lines through (time, value) points.
  static Curve Linear(const std::vector<Vec2>& points);
  /// A smooth line through (time, value) points.
  static Curve Smooth(const std::vector<Vec2>& points);
  /// 0 without keys.
  float Evaluate(float time) const;
};

/// Colour and opacity keys in rising time; white and opaque without any.
struct Gradient {
  struct ColorKey {
    float time = 0;
    Color color;
  };
  struct AlphaKey {
    float time = 0, alpha = 1;
  };
  std::vector<ColorKey> colors;
  std::vector<AlphaKey> alphas;

  Color Evaluate(float time) const;
};

}  // namespace cs
