#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace cs {

/// Shows objects that move in physics steps between their last two poses. Internal to the engine.
class Interpolator {
 public:
  void Set(SceneObject& object, bool interpolated);

  /// Puts back the stepped poses, except where the game has moved an object since.
  void BeginSteps();
  void BeginStep();
  void EndSteps(float fraction);

 private:
  struct Entry {
    Ref<SceneObject> object;
    const SceneObject* parent;  // the poses are local to it
    Pose previous, current, shown;
  };

  static void Show(SceneObject& object, const Pose& local);

  std::vector<Entry> m_entries;
};

}  // namespace cs
