/*
 * Builds curves from points and evaluates curves and gradients at a time. Both evaluations find
 * the surrounding pair of keys with SpanAt, then blend between them; it needs keys in rising time
 * and at least one of them.
 */
#include "engine/math/curve.h"

namespace cs {
namespace {

// Points at the same time give a flat slope instead of a division by zero.
float Slope(Vec2 from, Vec2 to) { return to.x == from.x ? 0 : (to.y - from.y) / (to.x - from.x); }

template <class Key>
struct Span {
  const Key& from;
  const Key& to;
  float t;
};

/// The keys on either side of `time`; beyond the ends both are the end key.
template <class Key>
Span<Key> SpanAt(const std::vector<Key>& keys, float time) {
  // Looks for a strictly later key, so a time exactly on a key starts at that key, and the last of
  // several equal times wins. The two times below therefore differ.
  const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return {keys.front(), keys.front(), 0};
  if (next == keys.end()) return {keys.back(), keys.back(), 0};
  return {next[-1], *next, InverseLerp(next[-1].time, next->time, time)};
}

Curve Through(const std::vector<Vec2>& points, bool smooth) {
  Curve curve;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // At the ends the missing neighbour is the point itself. For (0,0), (1,2), (3,2), the middle
    // key gets slopes 2 and 0 when linear, and 2/3 on both sides when smooth.
    const Vec2 before = points[i > 0 ? i - 1 : i], here = points[i], after = points[std::min(i + 1, points.size() - 1)];
    curve.keys.push_back({here.x, here.y, Slope(before, smooth ? after : here), Slope(smooth ? before : here, after)});
  }
  return curve;
}

}  // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) { return Through(points, false); }
Curve Curve::Smooth(const std::vector<Vec2>& points) { return Through(points, true); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [from, to, t] = SpanAt(keys, time);
  // Beyond the ends the length and t are 0, which leaves just the end key's value.
  const float length = to.time - from.time, rest = 1 - t;
  // Slopes are per unit of time, hence the factor `length`. From 0 to 4 over 2 seconds with slopes
  // of 2, t = 0.5 gives 0.5 + 1.5 = 2.
  return rest * rest * ((1 + 2 * t) * from.value + t * length * from.outSlope) +
         t * t * ((3 - 2 * t) * to.value - rest * length * to.inSlope);
}

Color Gradient::Evaluate(float time) const {
  Color color = kWhite;
  if (!colors.empty()) {
    const auto [from, to, t] = SpanAt(colors, time);
    color = Lerp(from.color, to.color, t);
  }
  if (!alphas.empty()) {
    const auto [from, to, t] = SpanAt(alphas, time);
    // Replaces the opacity that came with the colour keys; without opacity keys, theirs stands.
    color.a = Lerp(from.alpha, to.alpha, t);
  }
  return color;
}

}  // namespace cs
