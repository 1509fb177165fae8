#pragma once

#include <optional>
#include <vector>

#include "tests/play/held_keys.h"
#include "tests/play/player.h"

namespace cs {

/// Drives the player's car along a line of points with the arrow keys, as a careful driver would.
class Pilot {
 public:
  explicit Pilot(Player& player) : m_player(player) {}

  float lookAhead = 12;     // metres along the line to aim at
  float steerSlack = 3;     // degrees off before a key goes down
  float steerLead = 0.25f;  // seconds ahead that the nose's swing is judged
  /// When set, the speed falls towards `bendSpeed` as the line this far ahead turns away from the nose, to its least
  /// at a right angle.
  float bendLookAhead = 0;  // metres
  float bendSpeed = 0;      // m/s
  /// When set, `Drive` backs off and goes again when the car is pinned against something, as `Chase` does.
  bool backOffWhenPinned = false;

  /// Follows `points` at about `speed` m/s until the last one is within `reach`, or the condition holds.
  [[nodiscard]] testing::AssertionResult Drive(const std::vector<Vec3>& points, float speed, float reach = 8,
                                               const std::function<bool()>& until = {}, float seconds = 120);
  /// Drives at whatever `target` gives, at about `speed` m/s, until the condition holds; a target of none waits.
  /// Pinned against something, it backs off and goes again.
  [[nodiscard]] testing::AssertionResult Chase(const std::function<std::optional<Vec3>()>& target, float speed,
                                               const std::function<bool()>& until, float seconds = 120);
  /// Brakes to a stand.
  void Stop();
  void ReleaseKeys() { m_keys.ReleaseAll(); }

 private:
  void Steer(Vec3 target);
  /// Pinned for long, it holds the reverse key a while. Whether it is backing off.
  bool BackOff();
  void Throttle(float speed);

  Player& m_player;
  HeldKeys m_keys{m_player};
  BackingOff m_backingOff{1.5f, 1.2f};  // stood still for, backs off for (seconds)
};

}  // namespace cs
