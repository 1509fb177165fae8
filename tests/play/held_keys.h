#pragma once

#include <algorithm>
#include <vector>

#include "tests/play/player.h"

namespace cs {

/// The keys a test driver holds down; the player hears of a key only when it changes.
class HeldKeys {
 public:
  explicit HeldKeys(Player& player) : m_player(player) {}

  void Set(Key key, bool down) {
    const auto held = std::ranges::find(m_down, key);
    if (down == (held != m_down.end())) return;
    if (down) {
      m_down.push_back(key);
    } else {
      m_down.erase(held);
    }
    m_player.SetKey(key, down);
  }

  /// Lets go of every held key, in the order they went down.
  void ReleaseAll() {
    for (const Key key : std::vector(m_down)) Set(key, false);
  }

 private:
  Player& m_player;
  std::vector<Key> m_down;
};

/// Which steering key to hold for an aim `off` degrees to the right, as a player who has the feel of the car steers:
/// the nose swings on for a moment after a key comes up, so the key comes up early and goes down against a swing that
/// would carry the nose past. -1 for left, 1 for right, 0 for neither.
inline int SteerSide(float off, float yawRate, float slack, float lead = 0.25f) {
  const float judged = off - yawRate * lead;
  return judged > slack ? 1 : judged < -slack ? -1 : 0;
}

/// Tells a test driver when to back off: after the car has stood pinned for a while, as a driver would.
class BackingOff {
 public:
  BackingOff(float pinnedFor, float backFor) : m_pinnedFor(pinnedFor), m_backFor(backFor) {}

  /// Whether to back off this frame, given whether the car stands pinned.
  bool Update(float frameSeconds, bool pinned) {
    if (m_backing > 0) {
      m_backing -= frameSeconds;
      return true;
    }
    m_pinned = pinned ? m_pinned + frameSeconds : 0;
    if (m_pinned < m_pinnedFor) return false;
    m_pinned = 0;
    m_backing = m_backFor;
    return true;
  }
  void Reset() { m_pinned = m_backing = 0; }

 private:
  float m_pinnedFor, m_backFor;  // seconds
  float m_pinned = 0, m_backing = 0;
};

}  // namespace cs
