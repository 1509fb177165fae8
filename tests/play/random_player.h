#pragma once

#include <map>
#include <set>

#include "engine/math/random.h"
#include "tests/play/player.h"

namespace cs {

/// Someone who knows nothing of the game: taps what is on the screen and anywhere else, holds keys, presses the back
/// key, puts down several fingers at once, leaves the game and comes back, at a frame rate that keeps changing. The
/// same seed plays the same way. A quit starts the game again, as a person would.
class RandomPlayer {
 public:
  /// After this long with the screen unchanged and nothing to tap, the player is stuck.
  static constexpr float kDeadEnd = 90;  // seconds

  RandomPlayer(Player& player, std::uint64_t seed) : m_player(player), m_random(seed), m_seed(seed) {}

  /// Plays for that much unscaled time. Fails at the first logged error, a vehicle whose position is not finite, or a
  /// dead end, telling the last actions and what is on the screen.
  [[nodiscard]] testing::AssertionResult Play(float seconds);

  float PlayedSeconds() const { return m_played; }

 private:
  void Act();
  void TapSomething();
  void HoldKeys();
  void PressBackKey();
  void Tilt();
  void PutDownFingers();
  void PauseAndResume();
  void ChangeFrameRate();
  void TypeSomething();

  Vec2 AnyPoint();
  /// Runs frames, checking after each; false once something is wrong.
  bool Run(int frames);
  bool Run(float seconds) { return Run(std::max(1, RoundToInt(seconds / m_player.FrameSeconds()))); }
  std::optional<std::string> FaultInFrame() const;
  /// Any body that has flown off to infinity.
  std::optional<std::string> FaultInWorld() const;
  void WatchForDeadEnd();
  void ReleaseAll();
  void Note(std::string action);
  std::string ScreenSignature() const;
  testing::AssertionResult Failure(std::string_view what) const;

  Player& m_player;
  Random m_random;
  std::uint64_t m_seed;
  float m_played = 0;
  std::optional<std::string> m_fault;
  std::set<Key> m_heldKeys;
  std::vector<std::string> m_recent;  // the last actions, oldest first
  std::string m_lastSignature;
  float m_unchangedSince = 0;
};

}  // namespace cs
