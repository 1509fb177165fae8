/*
 * Turns control points into a chain of samples once, in the constructor, and answers later queries
 * from that chain. AddSpan appends the samples in order of distance, and both SampleAt and
 * FindNearest rely on that order for their binary searches. Lengths are sums of the straight steps
 * between samples, so Length() agrees with what the queries use.
 */
#include "content/modelling/spline.h"

namespace cs {
namespace {

constexpr float kSampleSpacing = 1;  // metres
constexpr int kLeastSamplesPerSpan = 8;
constexpr float kCurvatureReach = 1.5f;  // metres to either side

// The square root makes the curve centripetal; the floor prevents division by zero.
float KnotGap(Vec3 from, Vec3 to) { return std::max(std::sqrt(Distance(from, to)), 1e-3f); }

Vec3 VelocityAt(Vec3 before, Vec3 point, Vec3 after) {
  const float in = KnotGap(before, point), out = KnotGap(point, after);
  // With equal gaps g this reduces to (after - before) / 2g.
  return (point - before) / in - (after - before) / (in + out) + (after - point) / out;
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points, Ends ends) : m_closed(ends == Ends::Closed) {
  const int count = int(points.size());
  const auto point = [&](int index) {
    if (m_closed) return points[(index + count) % count];
    // An open line has no neighbour beyond its ends, so one is made by mirroring the second point
    // through the first, and likewise at the far end.
    if (index < 0) return 2.f * points[0] - points[1];
    return index < count ? points[index] : 2.f * points[count - 1] - points[count - 2];
  };
  for (int span = 0; span < count - !m_closed; ++span) {
    AddSpan(point(span - 1), point(span), point(span + 1), point(span + 2));
  }
}

void Spline::AddSpan(Vec3 before, Vec3 from, Vec3 to, Vec3 after) {
  // Converts velocity per knot unit into velocity per span, since t runs from 0 to 1.
  const Vec3 leaving = VelocityAt(before, from, to) * KnotGap(from, to);
  const Vec3 arriving = VelocityAt(from, to, after) * KnotGap(from, to);
  const Vec3 cubic = 2.f * (from - to) + leaving + arriving;
  const Vec3 square = 3.f * (to - from) - 2.f * leaving - arriving;

  // Later spans begin at the last sample of the one before, so joints are not stored twice.
  if (m_samples.empty()) m_samples.push_back({from, Normalized(leaving), 0});
  const int steps = std::max(kLeastSamplesPerSpan, int(Distance(from, to) / kSampleSpacing));
  for (int step = 1; step <= steps; ++step) {
    const float t = float(step) / float(steps);
    const Vec3 point = ((cubic * t + square) * t + leaving) * t + from;
    const Vec3 tangent = Normalized((3.f * cubic * t + 2.f * square) * t + leaving);
    m_samples.push_back({point, tangent, Length() + Distance(m_samples.back().point, point)});
  }
}

Spline::Sample Spline::SampleAt(float along) const {
  if (m_closed) along = Repeat(along, Length());
  // The narrowed range leaves a valid sample on both sides, even for distances before the start or
  // past the end. It needs a line built from points.
  const auto next = std::ranges::upper_bound(m_samples.begin() + 1, m_samples.end() - 1, along, {}, &Sample::along);
  const Sample &from = *(next - 1), &to = *next;
  const float share = InverseLerp(from.along, to.along, along);
  return {Lerp(from.point, to.point, share), Lerp(from.tangent, to.tangent, share), along};
}

Vec3 Spline::PointAt(float along) const { return SampleAt(along).point; }

Vec3 Spline::TangentAt(float along) const { return Normalized(SampleAt(along).tangent); }

Vec3 Spline::RightAt(float along) const { return Normalized(Cross(kUp, TangentAt(along))); }

Pose Spline::PoseAt(float along) const { return {PointAt(along), LookRotation(TangentAt(along))}; }

float Spline::CurvatureAt(float along) const {
  // The change of heading over 3 metres: 30 degrees gives 0.52 / 3 = 0.17, a radius of about 5.7
  // metres.
  const float turn =
      DeltaAngle(HeadingOf(TangentAt(along - kCurvatureReach)), HeadingOf(TangentAt(along + kCurvatureReach)));
  return turn * kDegToRad / (2 * kCurvatureReach);
}

// Zero weight on y removes height from the comparison, but the point returned keeps the line's own
// height.
Spline::Nearest Spline::NearestOnMap(Vec3 point) const { return FindNearest(point, {1, 0, 1}); }

Spline::Nearest Spline::FindNearest(Vec3 point, Vec3 axisWeights) const {
  Nearest best;
  for (auto from = m_samples.begin(); m_samples.end() - from > 1;) {
    const Sample& to = *(from + 1);
    const Vec3 offset = (point - from->point) * axisWeights, step = (to.point - from->point) * axisWeights;
    const float share = step == Vec3() ? 0 : Clamp01(Dot(offset, step) / LengthSquared(step));
    const float distance = Distance(offset, step * share);
    if (distance < best.distance)
      best = {Lerp(from->along, to.along, share), Lerp(from->point, to.point, share), distance};
    // The line cannot come nearer than the best so far before it has run the difference.
    const float resumeAt = to.along + Distance(offset, step) - best.distance;
    // Resumes at the segment that holds that distance; starting from + 2 and stepping back one
    // still advances by at least one sample.
    from = std::ranges::upper_bound(from + 2, m_samples.end(), resumeAt, {}, &Sample::along) - 1;
  }
  return best;
}

std::vector<float> Spline::Stations(float spacing) const {
  // Rounds to whole steps: 10 metres at a spacing of 3 gives 3 steps of 3.33. Short lines still
  // get both ends.
  const int steps = std::max(1, RoundToInt(Length() / spacing));
  std::vector<float> stations;
  for (int step = 0; step <= steps; ++step) stations.push_back(Length() * float(step) / float(steps));
  return stations;
}

}  // namespace cs
