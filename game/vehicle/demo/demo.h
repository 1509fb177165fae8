#pragma once

#include "game/vehicle/settings.h"

namespace cs {

/// The operations of a showcase scene: another car, another behaviour, a fresh start.
class Quorv1_Demo : public Component, private ReadsVehicleSettings {
 public:
  std::vector<Template> selectableVehicles;  // each with a car controller on its root
  int selectedCarIndex = 0;
  int selectedBehaviorIndex = 0;

  void SelectVehicle(int index) { selectedCarIndex = index; }
  void SelectBehavior(int index) { selectedBehaviorIndex = index; }
  /// Puts the selected car in the place of the player's.
  void Spawn();
  /// Starts the scene again in the selected behaviour.
  void InitBehavior();
  void RestartScene();
  void Quit();
};

/// Starts the scene again when R is released.
class Quorv1_ResetScene : public Component {
 public:
  void OnFrame() override;
};

}  // namespace cs
