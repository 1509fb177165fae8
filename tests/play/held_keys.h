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

}  // namespace cs
