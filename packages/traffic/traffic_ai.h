#pragma once

#include <span>

#include "engine/scene/event.h"
#include "packages/traffic/traffic_navigation.h"

namespace cs {

/// The driver of a traffic car. It keeps to its lane, slows for bends, keeps its distance and takes turns at
/// junctions; the car's own component does the moving, through the calls below.
class TrafficAI : public Component {
 public:
  int id = 0;
  float speedScale = 1;        // m/s for each unit of the speed that the car reports
  float turningRadius = 3.3f;  // metres at full lock, near the player
  float farTurnRate = 150;     // degrees a second at full lock, far from the player
  bool crashed = false;

  /// Steering, brake, throttle, whether the car is upside down, and the seconds since the last call.
  Event<float, float, float, bool, float> onStep;
  Event<float&> onSpeedQuery;
  Event<> onTurnLeft, onTurnRight;
  std::function<void()> onCloserRange, onFarRange;

  void OnCreate() override { m_navigation = Get<TrafficNavigation>(); }

  /// Puts the car on a lane and switches it on.
  void StartOn(const TrafficPath& lane, float distance);
  /// Chooses a speed. `traffic` is every car on the road, this one included; `player` may be null.
  void LookAhead(std::span<TrafficAI* const> traffic, const SceneObject* player);
  void Drive(float seconds);
  void SetClose(bool close);
  bool IsClose() const { return m_close; }
  /// Metres from where it should be.
  float Stray() const { return Distance(Object().Position(), m_navigation->PointAhead(0)); }

 private:
  float Steering() const;
  bool IsUpsideDown() const;
  /// Whether the car may go on into the junction ahead.
  bool TakeTurn(const TrafficNavigation::Crossing& crossing, std::span<TrafficAI* const> traffic);

  Ref<TrafficNavigation> m_navigation;
  const TrafficPath* m_rightOfWay = nullptr;  // the junction curve that it has been given
  float m_speed = 0;
  float m_safeSpeed = 0;
  bool m_close = false;
};

}  // namespace cs
