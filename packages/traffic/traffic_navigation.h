#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "packages/traffic/lane_network.h"

namespace cs {

/// A traffic car's place on the lanes and the turns that it has chosen. Distances count from the car.
class TrafficNavigation : public Component {
 public:
  /// How far ahead the way is known.
  static constexpr float kHorizon = 70;

  /// The junction that the car is in or comes to next.
  struct Crossing {
    const TrafficPath* curve = nullptr;  // none in sight
    float distance = 0;                  // to its edge; negative within it
  };

  void StartOn(const TrafficPath& lane, float distance);
  /// Catches up with where the car has driven.
  void Advance();

  float SpeedLimit() const { return m_way.empty() ? 0 : m_way.front()->speedLimit; }
  /// The way's last point holds beyond a dead end.
  Vec3 PointAhead(float distance) const;
  float DistanceToEnd() const;
  Crossing NextCrossing() const;

 private:
  void ChooseTurns();

  std::vector<const TrafficPath*> m_way;
  float m_travelled = 0;  // along the first path
};

}  // namespace cs
