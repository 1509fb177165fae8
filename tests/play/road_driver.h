#pragma once

#include "tests/play/held_keys.h"
#include "tests/play/player.h"

namespace cs {

/// Drives the player's car with the arrow keys along a line of points, as someone with the map in mind would: it looks
/// ahead, slows for bends, and backs out when it is stuck.
class RoadDriver {
 public:
  explicit RoadDriver(Player& player) : m_player(player) {}

  /// Follows the points to the last one, for at most that much time; whether it got there. Between frames it calls
  /// `aside`, which may take over, and stops when that returns false.
  bool Follow(const std::vector<Vec3>& points, float seconds, const std::function<bool()>& aside = {});
  /// By road, from where the car is.
  bool DriveTo(Vec3 destination, float seconds = 600, const std::function<bool()>& aside = {});

  void Steer(float angle);
  void LetGo();
  float KmH() const { return m_player.Speed() * 3.6f; }
  float ForwardSpeed() const { return Dot(m_player.Velocity(), m_player.VehicleObject()->Forward()); }
  /// Degrees from the car's heading to the point, positive to the right.
  float AngleTo(Vec3 point) const;

  float topSpeed = 75, bendSpeed = 32;  // km/h
  /// Throws the car sideways with the handbrake into each bend, and keeps the gas down through it.
  bool drift = false;
  float SlipDegrees() const;

 private:
  Player& m_player;
  int m_step = 0;
  float m_handbrake = 0;  // seconds left to hold it
  HeldKeys m_keys{m_player};
};

}  // namespace cs
