#pragma once

#include <functional>
#include <vector>

#include "tests/play/held_keys.h"
#include "tests/play/player.h"

namespace cs {

/// Flies the player's helicopter with the keys that stand for its sticks, as a steady pilot would: nose towards the
/// goal, speed that falls off as it nears, height held with the left stick.
class HeliPilot {
 public:
  explicit HeliPilot(Player& player) : m_player(player) {}

  float cruise = 24;     // m/s
  float reach = 3;       // metres, in the ground plane and in height
  float turnFrom = 12;   // metres: nearer than this the nose stays where it is
  float turnSlack = 6;   // degrees off before a turn key goes down
  float speedSlack = 1;  // m/s off before a stick key goes down
  float clearance = 35;  // metres above the goal on the way there

  /// Climbs from the ground and hovers that much higher.
  [[nodiscard]] testing::AssertionResult TakeOff(float metres = 12);
  /// Flies to the point (a height above the sea) and stops there, or until the condition holds.
  [[nodiscard]] testing::AssertionResult FlyTo(Vec3 point, const std::function<bool()>& until = {}, float seconds = 90);
  /// Through the points without stopping, and stops at the last.
  [[nodiscard]] testing::AssertionResult FlyThrough(const std::vector<Vec3>& points,
                                                    const std::function<bool()>& until = {}, float seconds = 120);
  /// Keeps still over the point for that long.
  void Hover(Vec3 point, float seconds);
  /// Turns on the spot until the nose points at that point.
  [[nodiscard]] testing::AssertionResult Face(Vec3 point, float seconds = 10);
  /// Keeps still over the point until the condition holds.
  [[nodiscard]] testing::AssertionResult HoverUntil(Vec3 point, const std::function<bool()>& until, float seconds = 60);
  /// Over the point, then down onto it until the helicopter rests.
  [[nodiscard]] testing::AssertionResult Land(Vec3 point, float seconds = 60);
  /// Keeps `offset` from a target that moves, until the condition holds; or comes down onto it.
  [[nodiscard]] testing::AssertionResult Follow(const std::function<Vec3()>& target, Vec3 offset,
                                                const std::function<bool()>& until, float seconds = 120,
                                                bool sink = false);
  /// The action button.
  void Action();
  void ReleaseKeys() { m_keys.ReleaseAll(); }

  bool Rests() const;

 private:
  /// One frame's keys towards the goal, which moves at that velocity; `sink` holds the climb stick down.
  void Steer(Vec3 goal, Vec3 goalVelocity, float speed, bool sink = false);
  testing::AssertionResult Report(testing::AssertionResult result, Vec3 goal);

  Player& m_player;
  HeldKeys m_keys{m_player};
};

}  // namespace cs
