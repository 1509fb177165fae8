#pragma once

#include "game/vehicle/settings.h"

namespace cs {

/// On the walking player: offers the car straight ahead, and gets in at the press of a key.
class Quorv1_EnterExitPlayer : public Component, private ReadsVehicleSettings {
 public:
  enum class PlayerType { FPS, TPS };

  PlayerType playerType = PlayerType::FPS;
  Ref<SceneObject> rootOfPlayer;  // empty: the root of this hierarchy
  float maxRayDistance = 2;       // metres
  float rayHeight = 1;            // metres, for TPS
  Ref<SceneObject> TPSCamera;     // optional: on while the player walks

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;
  void OnDisable() override;

 private:
  bool showGui = false;  // a car is in reach
};

}  // namespace cs
