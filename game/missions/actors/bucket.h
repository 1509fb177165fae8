#pragma once

#include "engine/scene/component.h"

namespace cs {

/// The water bomber's bucket at the end of the helicopter's chain: filled by dipping it in water.
class Bucket : public Component {
 public:
  static constexpr float kAboveAnchor = 0.2f;  // metres

  Ref<SceneObject> firstJoin;  // the top link, kinematic while the helicopter flies
  Ref<SceneObject> Target;     // "PlayerLadder"

  bool isWatter = false;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Ref<SceneObject> thisT;
  float newY = 0, lastY = 0;  // its height this step and the last
};

}  // namespace cs
