#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tests/play/held_keys.h"
#include "tests/play/player.h"

namespace cs {

/// Drives the player's car with the arrow keys only: it steers at a point a little ahead on a line of points and holds
/// a speed, braking for the bends.
class Steering {
 public:
  /// The wanted speed in m/s, asked each frame; by default a bend's own.
  using Pace = std::function<float(float bendSpeed)>;

  explicit Steering(Player& player) : m_player(player) {}

  /// Along `points` from the one nearest the car, looping round when `closed`, until `done` holds.
  [[nodiscard]] testing::AssertionResult Follow(const std::vector<Vec3>& points, bool closed,
                                                const std::function<bool()>& done, float seconds,
                                                const Pace& pace = {});
  /// Straight at a point that may move, flat out, until `done` holds.
  [[nodiscard]] testing::AssertionResult Chase(const std::function<Vec3()>& target, const std::function<bool()>& done,
                                               float seconds);
  /// While it gives a point, Follow drives flat out at it instead of along the line.
  std::function<std::optional<Vec3>()> closeTarget;

  /// Lets go of every key.
  void Release();

  float lookAhead = 11;            // metres
  float topSpeed = 30;             // m/s
  float bendSpeed = 11;            // m/s through a sharp bend
  float deadAngle = 3;             // degrees left unsteered
  std::size_t brakingPoints = 13;  // how many points ahead the bends are looked for

 private:
  void SteerAt(Vec3 target);
  void Hold(float speed);
  void Press(Key key, bool down);
  bool Unsticks(float wanted, Vec3 target);

  Player& m_player;
  HeldKeys m_keys{m_player};
  BackingOff m_backingOff{1.5f, 1.6f};  // stood still for, backs off for (seconds)
  std::size_t m_next = 0;
};

}  // namespace cs
