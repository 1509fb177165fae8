#pragma once

#include "game/vehicle/settings.h"

namespace cs {

class Quorv1_CarControllerV3;

/// On a car that a walking player can get into: swaps the player for the car, its camera rig and its dashboard.
class Quorv1_EnterExitCar : public Component, private ReadsVehicleSettings {
 public:
  Ref<SceneObject> getOutPosition;  // made at the car's left when missing
  float waitTime = 1;               // seconds before the player may leave again

  bool isPlayerIn = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Lets that player in, unless somebody is in already.
  Routine Act(Ref<SceneObject> walker);
  void GetIn();
  void GetOut();

 private:
  Routine HideDashboard();

  Ref<Quorv1_CarControllerV3> carController;
  Ref<SceneObject> carCamera, dashboard, player;
  bool opened = false;  // the player got in through this car
  bool temp = false;    // the lock after getting in
};

}  // namespace cs
