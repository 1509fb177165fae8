#pragma once

#include "engine/math/color.h"
#include "game/vehicle/car_controller.h"

namespace cs {

struct PointerEvent;

/// Changes a car's tuning while it stands in the scene, and keeps it in the settings store under the name of the car's
/// object. A value that is not finite changes nothing.
class Quorv1_Customization : public Component {
 public:
  using Car = Quorv1_CarControllerV3;

  // Mode and previews.
  static void SetCustomizationMode(const Ref<Car>& car, bool state);
  static void SetSmokeParticle(Car& car, bool state);
  static void SetExhaustFlame(Car& car, bool state);
  static void SetCameraOrbitOnDrag(const PointerEvent& pointerData);
  /// Wakes the car, so that a change shows at once.
  static void UpdateQuorv(Car& car);

  // Colours and wheel models.
  /// Also switches the low beam on.
  static void SetHeadlightsColor(Car& car, Color color);
  static void SetSmokeColor(Car& car, int indexOfGroundMaterial, Color color);
  static void ChangeWheels(Car& car, const Template& wheel);
  /// Fits one of the showroom's tyres.
  static void ChangeWheelsFromRes(Car& car, int tire);

  // Geometry and suspension.
  static void SetFrontCambers(Car& car, float camberAngle);
  static void SetRearCambers(Car& car, float camberAngle);
  static void SetFrontSuspensionsTargetPos(Car& car, float targetPosition);
  static void SetRearSuspensionsTargetPos(Car& car, float targetPosition);
  static void SetFrontSuspensionsDistances(Car& car, float distance);
  static void SetRearSuspensionsDistances(Car& car, float distance);
  static void SetFrontSuspensionsSpringForce(Car& car, float value);
  static void SetRearSuspensionsSpringForce(Car& car, float value);
  static void SetFrontSuspensionsSpringDamper(Car& car, float value);
  static void SetRearSuspensionsSpringDamper(Car& car, float value);

  // Drivetrain, gearbox and limits.
  static void SetDrivetrainMode(Car& car, Car::WheelType mode);
  static void SetGearShiftingThreshold(Car& car, float value);
  static void SetClutchThreshold(Car& car, float value);
  static void SetSteeringSensitivity(Car& car, bool state);
  static void SetCounterSteering(Car& car, bool state);
  static void SetNOS(Car& car, bool state);
  static void SetTurbo(Car& car, bool state);
  static void SetUseExhaustFlame(Car& car, bool state);
  static void SetRevLimiter(Car& car, bool state);
  static void SetClutchMargin(Car& car, bool state);
  static void SetMaximumSpeed(Car& car, float value);
  static void SetMaximumTorque(Car& car, float value);
  static void SetMaximumBrake(Car& car, float value);
  /// For every car.
  static void SetTransmission(bool automatic);

  // Aids and repair.
  static void SetESP(Car& car, bool state) { car.ESP = state; }
  static void SetABS(Car& car, bool state) { car.ABS = state; }
  static void SetTCS(Car& car, bool state) { car.TCS = state; }
  static void SetSH(Car& car, bool state) { car.steeringHelper = state; }
  static void SetSHStrength(Car& car, float value);
  static void RepairCar(Car& car) { car.repairNow = true; }

  // saved_stats.cpp
  static void SaveStats(Car& car);
  /// What was never saved stays as it is.
  static void LoadStats(Car& car);
  /// Copies the tuning of `defaultCar`, and saves it.
  static void ResetStats(Car& car, const Car& defaultCar);
};

}  // namespace cs
