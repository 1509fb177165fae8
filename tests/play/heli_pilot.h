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
  float gentleness = 6;  // m/s², of the gentle stick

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
  /// Where the gentle stick flies to, and how fast that place moves on.
  struct Goal {
    Vec3 point;  // a height above the sea
    Vec3 velocity;
  };
  /// With a gentle stick: keeps over a goal that moves, nose along its way, until the condition holds. The keys go
  /// down in short presses that ease the helicopter towards the velocity it wants by at most `gentleness` a second, so
  /// that what hangs on the chain trails steadily instead of swinging.
  [[nodiscard]] testing::AssertionResult Shadow(const std::function<Goal()>& goal, const std::function<bool()>& until,
                                                float seconds = 120);
  /// The same over a point, whose velocity the pilot judges as it goes.
  [[nodiscard]] testing::AssertionResult Shadow(const std::function<Vec3()>& point, const std::function<bool()>& until,
                                                float seconds = 120);
  /// The action button.
  void Action();
  void ReleaseKeys() { m_keys.ReleaseAll(); }

  bool Rests() const;

 private:
  /// One frame's keys towards the goal, which moves at that velocity; `sink` holds the climb stick down.
  void Steer(Vec3 goal, Vec3 goalVelocity, float speed, bool sink = false);
  /// One frame of the gentle stick towards the goal, which moves at that velocity.
  void SteerGently(Vec3 goal, Vec3 goalVelocity);
  /// The keys of the gentle stick for the velocity that is missing.
  void ChooseKeys(Vec3 goal, Vec3 goalVelocity, Vec3 missing);
  testing::AssertionResult Report(testing::AssertionResult result, Vec3 goal);

  /// How far each stick stands over, as the pilot feels it from the keys: it builds while a key is held and sinks
  /// back once it is let go. And the velocity that the gentle stick is on its way to.
  struct Feel {
    float forward = 0, strafe = 0, climb = 0;
    Vec3 velocity{};
    float look = 0;  // seconds until the pilot looks again
    /// What the keys hold each stick at: -1, 0 or 1.
    struct Keys {
      int push = 0, climb = 0, slide = 0, turn = 0;
    } keys;
  };
  Feel m_feel;

  Player& m_player;
  HeldKeys m_keys{m_player};
};

}  // namespace cs
