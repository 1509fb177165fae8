#pragma once

#include "game/vehicle/car_controller.h"

namespace cs {

/// Keeps a car's shadow facing the ground, turning only with the car's heading.
class Quorv1_ShadowRotConst : public Component {
 public:
  void OnFirstFrame() override { root = Object().GetInParents<Quorv1_CarControllerV3>()->Object(); }
  void OnFrame() override { Object().SetEulerAngles({90, HeadingOf(root->Forward()), 0}); }

 private:
  Ref<SceneObject> root;
};

}  // namespace cs
