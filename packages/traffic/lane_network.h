#pragma once

#include <memory>

#include "packages/traffic/lane.h"

namespace cs {

/// A line that cars follow: a lane, or the curve that crosses a junction from one lane to the next.
struct TrafficPath {
  std::vector<Vec3> points;
  std::vector<float> distances;  // of each point from the first
  float speedLimit = 0;
  std::vector<const TrafficPath*> next;
  const TrafficPath* crossingFrom = nullptr;  // for a junction's curve, the lane that leads into it

  float Length() const { return distances.back(); }
  /// The ends hold.
  Vec3 PointAt(float distance) const;
  Vec3 DirectionAt(float distance) const;
  /// Whether cars on the two curves could hit each other from the side.
  bool Crosses(const TrafficPath& other) const;

 private:
  std::size_t SegmentAt(float distance) const;
};

/// Lanes, measured and joined up.
class LaneNetwork {
 public:
  explicit LaneNetwork(const TrafficLanes& lanes);
  LaneNetwork(const LaneNetwork&) = delete;

  const std::vector<TrafficPath>& Lanes() const { return m_lanes; }

 private:
  void Join(TrafficPath& from, const TrafficPath& to);

  std::vector<TrafficPath> m_lanes;
  std::vector<std::unique_ptr<TrafficPath>> m_crossings;
};

}  // namespace cs
