/*
 * Connects the controls of a tuning screen to one car, in both directions. A typical handler takes
 * the control that changed, reads its value and passes it with the car to Quorv1_Customization, so
 * what a value does to the car is decided there. CheckUIs goes the other way and brings the
 * controls in line with the car. After a change of car, assign the new one first and call CheckUIs
 * second, as Quorv1_Demo::Spawn does; otherwise the controls go on showing the former car's
 * values.
 */
#pragma once

#include "engine/ui/controls.h"
#include "game/vehicle/tuning/customization.h"

namespace cs {

// A forward declaration is enough, because the pickers are only taken by reference here.
class ColorPickerBySliders;

/// The tuning panel: passes what its controls say to Quorv1_Customization, and sets them from the car.
class Quorv1_CustomizerExample : public Component, private ReadsVehicleSettings {
 public:
  // The inline handlers dereference this when they are called, so it must be set before a control
  // reports a change, and assigning another car redirects them at once.
  Ref<Quorv1_CarControllerV3> car;  // empty: the one that the rig follows

  Ref<SceneObject> wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu;
  Ref<UiSlider> frontCamber, rearCamber;
  Ref<UiSlider> frontSuspensionDistances, rearSuspensionDistances;
  Ref<UiSlider> frontSuspensionDampers, rearSuspensionDampers;
  Ref<UiSlider> frontSuspensionSprings, rearSuspensionSprings;
  Ref<UiSlider> gearShiftingThreshold, clutchThreshold;
  Ref<UiToggle> TCS, ABS, ESP, SH, counterSteering, steeringSensitivity;
  Ref<UiToggle> NOS, turbo, exhaustFlame, revLimiter, clutchMargin, transmission;
  Ref<UiInputField> maxSpeed, maxBrake, maxTorque;
  Ref<UiDropdown> drivetrainMode;

  void OnFirstFrame() override;

  /// Sets the controls from the car.
  void CheckUIs();
  void SetCustomizationMode(bool state);
  /// Shows that menu alone, or hides it when it is showing.
  void OpenMenu(SceneObject& activeMenu);
  void CloseAllMenus();
  void CameraOrbitDrag(const PointerEvent& data) { Tuning::SetCameraOrbitOnDrag(data); }

  // Wheels.
  void SetFrontCambersBySlider(UiSlider& slider) { Tuning::SetFrontCambers(*car, slider.Value()); }
  // Neither camber handler scales or clamps the value, so the range set on the slider itself
  // decides what reaches Tuning.
  void SetRearCambersBySlider(UiSlider& slider) { Tuning::SetRearCambers(*car, slider.Value()); }
  void SetFrontSuspensionTargetsBySlider(UiSlider& slider);
  void SetRearSuspensionTargetsBySlider(UiSlider& slider);
  void SetFrontSuspensionDistancesBySlider(UiSlider& slider);
  void SetRearSuspensionDistancesBySlider(UiSlider& slider);
  void SetFrontSuspensionsSpringForceBySlider(UiSlider& slider);
  void SetRearSuspensionsSpringForceBySlider(UiSlider& slider);
  void SetFrontSuspensionsSpringDamperBySlider(UiSlider& slider);
  void SetRearSuspensionsSpringDamperBySlider(UiSlider& slider);
  void ChangeWheelsBySlider(UiSlider& slider);

  // Engine and gearbox. A field then shows the value that the car took.
  void SetMaximumSpeedByInputField(UiInputField& field);
  void SetMaximumTorqueByInputField(UiInputField& field);
  void SetMaximumBrakeByInputField(UiInputField& field);
  void SetGearShiftingThresholdBySlider(UiSlider& slider);
  void SetClutchThresholdBySlider(UiSlider& slider);
  void SetDriveTrainModeByDropdown(UiDropdown& dropdown);
  // Passes no car, so unlike its neighbours it does not need one to be set.
  void SetTransmission(UiToggle& toggle) { Tuning::SetTransmission(toggle.IsOn()); }
  void SetNOSByToggle(UiToggle& toggle) { Tuning::SetNOS(*car, toggle.IsOn()); }
  void SetTurboByToggle(UiToggle& toggle) { Tuning::SetTurbo(*car, toggle.IsOn()); }
  void SetExhaustFlameByToggle(UiToggle& toggle) { Tuning::SetUseExhaustFlame(*car, toggle.IsOn()); }
  void SetRevLimiterByToggle(UiToggle& toggle) { Tuning::SetRevLimiter(*car, toggle.IsOn()); }
  void SetClutchMarginByToggle(UiToggle& toggle) { Tuning::SetClutchMargin(*car, toggle.IsOn()); }

  // Aids.
  void SetSteeringSensitivityByToggle(UiToggle& toggle) { Tuning::SetSteeringSensitivity(*car, toggle.IsOn()); }
  void SetCounterSteeringByToggle(UiToggle& toggle) { Tuning::SetCounterSteering(*car, toggle.IsOn()); }
  void SetESP(UiToggle& toggle) { Tuning::SetESP(*car, toggle.IsOn()); }
  void SetABS(UiToggle& toggle) { Tuning::SetABS(*car, toggle.IsOn()); }
  void SetTCS(UiToggle& toggle) { Tuning::SetTCS(*car, toggle.IsOn()); }
  void SetSH(UiToggle& toggle) { Tuning::SetSH(*car, toggle.IsOn()); }
  void SetSHStrength(UiSlider& slider) { Tuning::SetSHStrength(*car, slider.Value()); }

  // Looks.
  void TogglePreviewSmokeByToggle(UiToggle& toggle) { Tuning::SetSmokeParticle(*car, toggle.IsOn()); }
  // Calls SetExhaustFlame, whereas SetExhaustFlameByToggle above calls SetUseExhaustFlame; keep
  // the two apart when wiring toggles.
  void TogglePreviewExhaustFlameByToggle(UiToggle& toggle) { Tuning::SetExhaustFlame(*car, toggle.IsOn()); }
  void SetHeadlightColorByColorPicker(ColorPickerBySliders& picker);
  void SetSmokeColorByColorPicker(ColorPickerBySliders& picker);

  void RepairCar() { Tuning::RepairCar(*car); }
  void SaveStats() { Tuning::SaveStats(*car); }
  void LoadStats();

  /// 0 for a text that is not a number, and `defaultValue` for one that is not finite.
  static float StringToFloat(std::string_view stringValue, float defaultValue);

 private:
  using Tuning = Quorv1_Customization;

  void ShowSuspension();
  void ShowSwitches();
  // `set` is a plain function pointer: a static setter or a lambda without captures fits, but
  // nothing that holds state. `taken` is a reference so that, when it names a field of the car,
  // reading it after `set` gives the value the car then holds; a copy would keep the one from
  // before the call.
  void Enter(UiInputField& field, void (*set)(Quorv1_CarControllerV3&, float), const float& taken);
};

}  // namespace cs
