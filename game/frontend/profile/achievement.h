#pragma once

#include "engine/scene/component.h"

namespace cs {

/// The pop-up for an earned achievement: a fanfare and two rounds of fireworks.
class Achievement : public Component {
 public:
  Ref<SceneObject> Firework1, Firework2, Firework3;

  void OnFirstFrame() override;
  void OnDestroy() override;

  void RetourBT() { Object().Destroy(); }
  void GarageBT();

 private:
  void LaunchAfter(float seconds, const Ref<SceneObject>& firework);
};

}  // namespace cs
