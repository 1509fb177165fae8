#pragma once

#include "game/vehicle/car_controller.h"

namespace cs {

/// The dashboard's readings of the player's car, and its needles.
class Quorv1_DashboardInputs : public Component, private ReadsVehicleSettings {
 public:
  Ref<Quorv1_CarControllerV3> carController;
  // All optional.
  Ref<SceneObject> RPMNeedle, KMHNeedle, BoostNeedle, NoSNeedle;
  Ref<SceneObject> turboGauge, NOSGauge;

  // As read in this frame.
  float RPM = 0, KMH = 0;
  int direction = 1;
  float Gear = 0;
  bool changingGear = false, NGear = false;
  bool ABS = false, ESP = false, Park = false, Headlights = false;
  Quorv1_CarControllerV3::IndicatorsOn indicators = Quorv1_CarControllerV3::IndicatorsOn::Off;

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Shows this car from now on.
  void GetVehicle(Quorv1_CarControllerV3& car);
  /// The speed in the units of the settings.
  float ShownSpeed() const;

 private:
  void Quorv_CarControllerV3_OnQuorvSpawned(Quorv1_CarControllerV3& car) { GetVehicle(car); }
  void ReadCar(const Quorv1_CarControllerV3& car);
  void TurnNeedles(const Quorv1_CarControllerV3& car) const;
};

}  // namespace cs
