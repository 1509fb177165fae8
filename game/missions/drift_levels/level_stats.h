#pragma once

#include "engine/scene/component.h"

namespace cs {

/// The terms of one drift level.
class LevelStats : public Component {
 public:
  static inline Ref<LevelStats> instance;

  int DriftPoints = 0;  // the target, and the reward
  float Timer = 60;     // seconds

  void OnFirstFrame() override { instance = this; }
};

/// A list of level objects.
class MissionManager : public Component {
 public:
  std::vector<Ref<SceneObject>> M_levels;

  void CheckLevels() {}
};

}  // namespace cs
