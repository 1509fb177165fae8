/*
 * Builds the graph that cars follow: each lane is copied and measured, then linked to its
 * successors, directly or through a generated junction curve. Paths refer to one another by raw
 * pointers into the network's own storage, so the order of construction matters. Lookups by
 * distance rest on the running totals that Measure stores.
 */
#include "packages/traffic/lane_network.h"

#include <stdexcept>

namespace cs {
namespace {

constexpr float kSmallestGap = 0.5f;
constexpr float kCurveSpacing = 1.5f;
constexpr float kCurveHandle = 0.4f;  // of the gap; close to a circle's arc in a right-angled turn
constexpr float kPassingRoom = 3.2f;

void Measure(TrafficPath& path) {
  path.distances = {0};
  for (std::size_t i = 1; i < path.points.size(); ++i) {
    path.distances.push_back(path.distances.back() + Distance(path.points[i - 1], path.points[i]));
  }
}

}  // namespace

std::size_t TrafficPath::SegmentAt(float distance) const {
  // Leaving the first and last totals out of the search keeps the result a valid segment: with 0,
  // 10 and 25, a distance of 12 gives 1, -3 gives 0 and 40 gives 1.
  return std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin() - 1;
}

Vec3 TrafficPath::PointAt(float distance) const {
  const std::size_t i = SegmentAt(distance);
  return Lerp(points[i], points[i + 1], InverseLerp(distances[i], distances[i + 1], distance));
}

Vec3 TrafficPath::DirectionAt(float distance) const {
  const std::size_t i = SegmentAt(distance);
  return Normalized(points[i + 1] - points[i]);
}

bool TrafficPath::Crosses(const TrafficPath& other) const {
  // Cars from one lane follow each other, so its curves do not conflict; curves into one lane
  // share their end point and do.
  if (crossingFrom == other.crossingFrom) return false;
  return std::ranges::any_of(points, [&](Vec3 own) {
    return std::ranges::any_of(other.points, [&](Vec3 theirs) { return Distance(own, theirs) < kPassingRoom; });
  });
}

LaneNetwork::LaneNetwork(const TrafficLanes& lanes) {
  for (const TrafficLane& lane : lanes) {
    TrafficPath& path = m_lanes.emplace_back();
    path.points = lane.points;
    // A repeated point would make a segment of no length, and so of no direction.
    path.points.erase(std::unique(path.points.begin(), path.points.end()), path.points.end());
    if (path.points.size() < 2) throw std::invalid_argument("a traffic lane needs two points");
    path.speedLimit = lane.speedLimit;
    Measure(path);
  }
  // Joining waits until m_lanes has its final size, since growth could move the paths pointed at.
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    for (const int successor : lanes[i].successors) Join(m_lanes[i], m_lanes.at(successor));
  }
}

void LaneNetwork::Join(TrafficPath& from, const TrafficPath& to) {
  const Vec3 start = from.points.back(), end = to.points.front();
  const float gap = Distance(start, end);
  if (gap < kSmallestGap) return from.next.push_back(&to);

  TrafficPath& curve = *m_crossings.emplace_back(std::make_unique<TrafficPath>());
  const Vec3 leaving = start + from.DirectionAt(from.Length()) * gap * kCurveHandle;
  const Vec3 arriving = end - to.DirectionAt(0) * gap * kCurveHandle;
  // A 12 m gap gives handles of 4.8 m and 8 segments, so 9 points; the first and last are the
  // lanes' own ends.
  const int segments = int(std::ceil(gap / kCurveSpacing));
  for (int i = 0; i <= segments; ++i) {
    const float t = float(i) / float(segments);
    const Vec3 middle = Lerp(leaving, arriving, t);
    curve.points.push_back(Lerp(Lerp(Lerp(start, leaving, t), middle, t), Lerp(middle, Lerp(arriving, end, t), t), t));
  }
  Measure(curve);
  curve.speedLimit = std::min(from.speedLimit, to.speedLimit);
  curve.next = {&to};
  curve.crossingFrom = &from;
  from.next.push_back(&curve);
}

}  // namespace cs
