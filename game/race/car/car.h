#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/run_state.h"
#include "engine/scene/template.h"
#include "game/race/car/update_optimizer.h"

namespace cs {

class PlayerInput;
class VehicleMovement;

/// A race participant: registers with the race, counts laps and distance at the waypoints, and can wreck and return.
class Car : public Component, public IUpdateOptimizer {
 public:
  enum class type { player, target };
  using LapCleared = Event<Car&>;
  /// Raised for every car that crosses the lap line.
  static inline RunState<LapCleared> OnLapCleared;

  bool isActive = false;  // false holds it braked
  bool destroyed = false;
  type CarType = type::target;
  Template destroyedDemo;  // the wreck
  Ref<SceneObject> wayPointContainer;
  Ref<VehicleMovement> movement;
  Ref<PlayerInput> playerInput;
  std::vector<Vec3> wayPoints;
  std::vector<Ref<SceneObject>> wayPointsTrans;
  int currentLap = 0;
  int maxLaps = 0;
  int currentWayPoint = 0;
  int nextWayPoint = 0;
  float totalLapTime = 0;    // of the lap last cleared, seconds
  float currentLapTime = 0;  // seconds

  float maxDistance() const { return m_maxDistance; }
  float myTotalDistance() const { return m_myTotalDistance; }
  float LastLapDistance() const { return m_lastLapDistance; }
  float Health() const { return m_health; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void Tick() override;
  void FixedTick() override {}

  void EnableCar() { isActive = true; }
  void DisableCar();
  void ResetCar();
  void DestroyCar();
  SceneObject& DestroyCarReturn();

 private:
  void ReadWaypoints();
  /// Along the path from waypoint 0.
  float DistanceTo(int waypoint) const;
  SceneObject& MakeWreck();

  float m_maxDistance = 0;
  float m_myTotalDistance = 0;
  float m_lastLapDistance = 0;
  float m_health = 100;
};

}  // namespace cs
