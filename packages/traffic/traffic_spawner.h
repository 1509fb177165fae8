#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "packages/traffic/lane.h"

namespace cs {

class LaneNetwork;
class TrafficAI;
struct TrafficPath;

/// Keeps a number of cars on the lanes around the player, and runs their drivers. The fleet is every TrafficAI below
/// its object; a car that falls behind is switched off and used again.
class TrafficSpawner : public Component {
 public:
  int carCount = 7;
  float closeRange = 20;     // metres; a car within it has full physics
  float nearestSpawn = 130;  // metres from the player
  float farthestSpawn = 220;
  float removalRange = 250;

  explicit TrafficSpawner(const TrafficLanes& lanes);
  ~TrafficSpawner() override;

  /// The cars on the road.
  const std::vector<TrafficAI*>& Cars() const { return m_driving; }

  void OnCreate() override;
  void OnEnable() override { m_fresh = true; }
  void OnPhysicsStep() override;

 private:
  struct Spot {
    const TrafficPath* lane;
    float distance;
  };

  void Restock();
  void RemoveIf(const auto& isDone);
  std::optional<Spot> FindSpot(float nearest) const;
  float DistanceToPlayer(Vec3 point) const { return Distance(point, m_player->Position()); }

  std::unique_ptr<LaneNetwork> m_network;
  std::vector<TrafficAI*> m_driving, m_parked;
  Ref<SceneObject> m_player;
  int m_steps = 0;
  bool m_fresh = true;  // the roads are to be filled anew, also near the player
};

}  // namespace cs
