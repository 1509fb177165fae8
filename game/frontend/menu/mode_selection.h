#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Stores the chosen play mode and starts the main menu's way into it.
class ModeSelection : public Component {
 public:
  enum Mode : int { kOpenWorld = 1, kMountainMap = 2 };

  static inline Ref<ModeSelection> instance;

  void OnCreate() override { instance = this; }

  /// Modes 3 and 4 are only recorded, and only once unlocked.
  void playMode(int modeID);
  void unlockMode(int modeNumber);
  void checkMode() {}
};

}  // namespace cs
