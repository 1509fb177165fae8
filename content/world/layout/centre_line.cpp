/*
 * Turns a list of bends into a smooth line of evenly spaced points and answers questions about it
 * by distance. The bends are first rounded into a flat outline of arcs, which is then resampled
 * and given heights. Later queries use only those points, the length and whether the line is
 * closed. A closed line stores its first point again at the end, and the methods rely on that.
 */
#include "content/world/layout/centre_line.h"

namespace cs::world {
namespace {

constexpr float kArcStep = 2 * kDegToRad;

// Radians, positive to the left, which is opposite to headings. It needs a bend on both sides, so
// never pass the first or last.
float TurnAt(const std::vector<Bend>& bends, std::size_t i) {
  const Vec2 in = bends[i].at - bends[i - 1].at;
  const Vec2 out = bends[i + 1].at - bends[i].at;
  return std::atan2(in.x * out.y - in.y * out.x, Dot(in, out));
}

/// How far before and after each bend its arc begins and ends. Two arcs that want the same straight share it.
std::vector<float> ArcReaches(const std::vector<Bend>& bends) {
  std::vector<float> wanted(bends.size(), 0);
  for (std::size_t i = 1; i + 1 < bends.size(); ++i) {
    // The distance from a corner to where a circle of this radius touches its sides: a right angle
    // with radius 20 needs 20 m.
    wanted[i] = bends[i].radius * std::tan(std::abs(TurnAt(bends, i)) / 2);
  }
  std::vector<float> reaches = wanted;
  for (std::size_t i = 0; i + 1 < bends.size(); ++i) {
    const float room = Distance(bends[i].at, bends[i + 1].at);
    const float need = wanted[i] + wanted[i + 1];
    if (need <= room) continue;
    // Shares come from `wanted`, so the order of the straights does not matter, and a bend
    // squeezed on both sides keeps the smaller. Wants of 30 and 10 on a 20 m straight become 15
    // and 5.
    for (const std::size_t end : {i, i + 1}) reaches[end] = std::min(reaches[end], wanted[end] * room / need);
  }
  return reaches;
}

std::vector<Vec2> RoundBends(const std::vector<Bend>& bends) {
  const std::vector<float> reaches = ArcReaches(bends);
  std::vector<Vec2> outline{bends.front().at};
  for (std::size_t i = 1; i + 1 < bends.size(); ++i) {
    const float turn = TurnAt(bends, i);
    // Also catches a bend that does not turn, for which the division by the tangent below would
    // fail.
    if (reaches[i] < 0.01f) {
      outline.push_back(bends[i].at);
      continue;
    }
    const Vec2 in = Normalized(bends[i].at - bends[i - 1].at);
    const Vec2 inwards = Vec2(-in.y, in.x) * Sign(turn);
    const Vec2 entry = bends[i].at - in * reaches[i];
    // Worked back from the reach, which may have been cut: 15 m at a right angle now gives a
    // radius of 15.
    const float radius = reaches[i] / std::tan(std::abs(turn) / 2);
    const int steps = int(std::abs(turn) / kArcStep) + 1;
    for (int step = 0; step <= steps; ++step) {
      const float angle = std::abs(turn) * float(step) / float(steps);
      outline.push_back(entry + radius * (in * std::sin(angle) + inwards * (1 - std::cos(angle))));
    }
  }
  outline.push_back(bends.back().at);
  return outline;
}

}  // namespace

CentreLine::CentreLine(const std::vector<Bend>& bends, const std::function<float(Vec2)>& heightAt)
    : m_closed(bends.front().at == bends.back().at) {
  const std::vector<Vec2> outline = RoundBends(bends);
  std::vector<float> covered{0};
  for (std::size_t i = 1; i < outline.size(); ++i) {
    covered.push_back(covered.back() + Distance(outline[i - 1], outline[i]));
  }
  m_length = covered.back();

  // Rounding to whole steps stretches or shrinks the spacing a little, so the last point falls on
  // the end.
  const int steps = std::max(1, RoundToInt(m_length / kStep));
  std::size_t next = 1;
  for (int step = 0; step <= steps; ++step) {
    const float distance = m_length * float(step) / float(steps);
    while (next + 1 < outline.size() && covered[next] < distance) ++next;
    const Vec2 point = Lerp(outline[next - 1], outline[next], InverseLerp(covered[next - 1], covered[next], distance));
    m_points.push_back(AtHeight(point, heightAt(point)));
  }
}

Vec3 CentreLine::MiddleAt(float distance) const {
  const float steps = (m_closed ? Repeat(distance, m_length) : Clamp(distance, 0, m_length)) / Step();
  // At the very end this keeps the last segment, with a share of 1, instead of reading past the
  // points.
  const std::size_t index = std::min(std::size_t(steps), m_points.size() - 2);
  return Lerp(m_points[index], m_points[index + 1], steps - float(index));
}

Vec3 CentreLine::PointAt(float distance, float right) const {
  return right == 0 ? MiddleAt(distance) : MiddleAt(distance) + RightOf(DirectionAt(distance)) * right;
}

Vec3 CentreLine::DirectionAt(float distance) const {
  // Further than a step past an open end both samples would be the same point and leave no
  // direction.
  if (!m_closed) distance = Clamp(distance, 0, m_length);
  return Normalized(MiddleAt(distance + Step()) - MiddleAt(distance - Step()));
}

Pose CentreLine::PoseAt(float distance, float right) const {
  return {PointAt(distance, right), LookRotation(DirectionAt(distance))};
}

float CentreLine::CurvatureAt(float distance) const {
  const float turn = DeltaAngle(HeadingOf(DirectionAt(distance - Step())), HeadingOf(DirectionAt(distance + Step())));
  // Degrees over two steps become radians per metre, positive to the right; a radius of 50 m gives
  // about 0.02.
  return turn * kDegToRad / (2 * Step());
}

float CentreLine::Locate(Vec3 point) const {
  float nearest = kInfinity;
  float steps = 0;
  for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
    // Heights are ignored, so where a line crosses over itself the level of `point` does not
    // choose the branch. The earlier of two equal segments wins.
    const Vec2 along = OnMap(m_points[i + 1] - m_points[i]);
    const Vec2 offset = OnMap(point - m_points[i]);
    const float share = Clamp01(Dot(offset, along) / LengthSquared(along));
    const float gap = LengthSquared(offset - along * share);
    if (gap >= nearest) continue;
    nearest = gap;
    steps = float(i) + share;
  }
  return steps * Step();
}

std::vector<Vec3> CentreLine::Stretch(float from, float to, float spacing, float right) const {
  // Both ends are included and `to` may lie before `from`. From 0 to 10 at a spacing of 4 gives
  // three steps of 3.33 m.
  const int steps = std::max(1, int(std::ceil(std::abs(to - from) / spacing)));
  std::vector<Vec3> points;
  for (int step = 0; step <= steps; ++step)
    points.push_back(PointAt(Lerp(from, to, float(step) / float(steps)), right));
  return points;
}

CentreLine CentreLine::StartingAt(float distance) const {
  CentreLine shifted = *this;
  // For closed lines only, with a distance from 0 to the length. The repeated point must go before
  // the rotation and be made anew after it. The new start is the stored point nearest to the
  // distance.
  shifted.m_points.pop_back();
  std::ranges::rotate(shifted.m_points, shifted.m_points.begin() + RoundToInt(distance / Step()));
  shifted.m_points.push_back(shifted.m_points.front());
  return shifted;
}

}  // namespace cs::world
