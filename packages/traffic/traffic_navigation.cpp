/*
 * Tracks a car along a queue of paths: Advance moves its place forward and drops finished paths
 * from the front, while ChooseTurns adds random successors at the back until 70 m are known or the
 * way ends. Turns once chosen stay, so the driver can plan on them. StartOn must come before
 * Advance, which needs a first path.
 */
#include "packages/traffic/traffic_navigation.h"

#include "engine/math/random.h"

namespace cs {

void TrafficNavigation::StartOn(const TrafficPath& lane, float distance) {
  m_way = {&lane};
  m_travelled = distance;
  ChooseTurns();
}

void TrafficNavigation::Advance() {
  const TrafficPath& path = *m_way.front();
  // Progress along the way counts, not sideways drift, and a car pushed back keeps its place.
  const float gained = Dot(Object().Position() - path.PointAt(m_travelled), path.DirectionAt(m_travelled));
  m_travelled += std::max(gained, 0.f);
  while (m_way.size() > 1 && m_travelled >= m_way.front()->Length()) {
    // 42 m on a 40 m lane becomes 2 m on the next path.
    m_travelled -= m_way.front()->Length();
    m_way.erase(m_way.begin());
  }
  m_travelled = std::min(m_travelled, m_way.front()->Length());
  ChooseTurns();
}

void TrafficNavigation::ChooseTurns() {
  while (DistanceToEnd() < kHorizon && !m_way.back()->next.empty()) {
    m_way.push_back(Random::Shared().Pick(m_way.back()->next));
  }
}

Vec3 TrafficNavigation::PointAhead(float distance) const {
  distance += m_travelled;
  for (const TrafficPath* path : m_way) {
    if (distance <= path->Length()) return path->PointAt(distance);
    distance -= path->Length();
  }
  return m_way.back()->points.back();
}

float TrafficNavigation::DistanceToEnd() const {
  float distance = -m_travelled;
  for (const TrafficPath* path : m_way) distance += path->Length();
  return distance;
}

TrafficNavigation::Crossing TrafficNavigation::NextCrossing() const {
  float distance = -m_travelled;
  for (const TrafficPath* path : m_way) {
    if (path->crossingFrom) return {path, distance};
    distance += path->Length();
  }
  return {};
}

}  // namespace cs
