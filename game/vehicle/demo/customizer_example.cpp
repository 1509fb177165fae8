/*
 * Connects a tuning menu to one car in both directions. CheckUIs and its helpers copy the car's
 * values into the controls without notifying, and the setters pass what the player enters on to
 * Tuning, some of it clamped or checked first. The car is assigned beforehand or taken from the
 * camera on the first frame; CheckUIs returns without one, but the setters need it. After a change
 * that did not come from a control, such as LoadStats, CheckUIs brings the menu back in step.
 */
#include "game/vehicle/demo/customizer_example.h"

#include <charconv>

#include "engine/math/format.h"
#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/demo/color_picker_by_sliders.h"
#include "game/vehicle/tuning/changable_wheels.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;

// The slider's own range is not relied on: 5000 is raised to 10000 before it reaches the springs.
float SpringOf(const UiSlider& slider) { return Clamp(slider.Value(), 10000, 100000); }
float DamperOf(const UiSlider& slider) { return Clamp(slider.Value(), 1000, 10000); }

// Quietly: a control with a narrower range than the car's value must not write its own back.
void Show(const Ref<UiSlider>& slider, float value) { slider->SetValue(value, Notify::No); }
void Show(const Ref<UiToggle>& toggle, bool on) { toggle->SetOn(on, Notify::No); }
void Show(const Ref<UiInputField>& field, float value) { field->SetText(FormatGeneral(value), Notify::No); }

}  // namespace

void Quorv1_CustomizerExample::OnFirstFrame() {
  const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>();
  // A car assigned beforehand takes precedence over the camera's.
  if (!car && rig && rig->playerCar) car = rig->playerCar->Get<Car>();
  CheckUIs();
}

void Quorv1_CustomizerExample::CheckUIs() {
  if (!car) return;
  ShowSuspension();
  ShowSwitches();
  Show(gearShiftingThreshold, car->gearShiftingThreshold);
  Show(clutchThreshold, car->clutchInertia);
  Show(maxSpeed, car->maxspeed);
  Show(maxBrake, car->brakeTorque);
  Show(maxTorque, car->engineTorque);
  // The option's index is the enum's number, so the dropdown must list its options in the order of
  // WheelType. SetDriveTrainModeByDropdown relies on the same match.
  drivetrainMode->SetValue(int(car->_wheelTypeChoise), Notify::No);
}

void Quorv1_CustomizerExample::ShowSuspension() {
  // The left wheel stands for its whole axle; a differing value on the right one would not show in
  // the menu.
  const WheelCollider& front = car->FrontLeftWheelCollider->wheelCollider();
  const WheelCollider& rear = car->RearLeftWheelCollider->wheelCollider();
  Show(frontCamber, car->FrontLeftWheelCollider->camber);
  Show(rearCamber, car->RearLeftWheelCollider->camber);
  Show(frontSuspensionDistances, front.suspensionDistance);
  Show(rearSuspensionDistances, rear.suspensionDistance);
  Show(frontSuspensionDampers, front.damper);
  Show(rearSuspensionDampers, rear.damper);
  Show(frontSuspensionSprings, front.spring);
  Show(rearSuspensionSprings, rear.spring);
}

void Quorv1_CustomizerExample::ShowSwitches() {
  Show(TCS, car->TCS);
  Show(ABS, car->ABS);
  Show(ESP, car->ESP);
  Show(SH, car->steeringHelper);
  Show(counterSteering, car->applyCounterSteering);
  Show(steeringSensitivity, car->steerAngleSensitivityAdjuster);
  Show(NOS, car->useNOS);
  Show(turbo, car->useTurbo);
  Show(exhaustFlame, car->useExhaustFlame);
  Show(revLimiter, car->useRevLimiter);
  Show(clutchMargin, car->useClutchMarginAtFirstGear);
  // Comes from the shared settings, unlike the other switches here, which belong to this car.
  Show(transmission, QuorvSettings().useAutomaticGear);
}

void Quorv1_CustomizerExample::SetCustomizationMode(bool state) {
  Tuning::SetCustomizationMode(car, state);
  // The controls are refreshed on entering only, to pick up changes made while the menu was
  // closed.
  if (state) CheckUIs();
}

void Quorv1_CustomizerExample::OpenMenu(SceneObject& activeMenu) {
  // Read before CloseAllMenus, which would hide this menu too. A click on a closed menu closes the
  // others and opens it; a click on an open one just closes it.
  const bool wasShowing = activeMenu.IsActive();
  if (!wasShowing) CloseAllMenus();
  activeMenu.SetActive(!wasShowing);
}

void Quorv1_CustomizerExample::CloseAllMenus() {
  // Each of the four menus must be set, as none is tested for null.
  for (const auto& menu : {wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu}) menu->SetActive(false);
}

void Quorv1_CustomizerExample::SetFrontSuspensionTargetsBySlider(UiSlider& slider) {
  // Target positions and suspension distances are handed over as the slider gives them; only
  // springs and dampers are clamped here.
  Tuning::SetFrontSuspensionsTargetPos(*car, slider.Value());
}

void Quorv1_CustomizerExample::SetRearSuspensionTargetsBySlider(UiSlider& slider) {
  Tuning::SetRearSuspensionsTargetPos(*car, slider.Value());
}

void Quorv1_CustomizerExample::SetFrontSuspensionDistancesBySlider(UiSlider& slider) {
  Tuning::SetFrontSuspensionsDistances(*car, slider.Value());
}

void Quorv1_CustomizerExample::SetRearSuspensionDistancesBySlider(UiSlider& slider) {
  Tuning::SetRearSuspensionsDistances(*car, slider.Value());
}

void Quorv1_CustomizerExample::SetFrontSuspensionsSpringForceBySlider(UiSlider& slider) {
  Tuning::SetFrontSuspensionsSpringForce(*car, SpringOf(slider));
}

void Quorv1_CustomizerExample::SetRearSuspensionsSpringForceBySlider(UiSlider& slider) {
  Tuning::SetRearSuspensionsSpringForce(*car, SpringOf(slider));
}

void Quorv1_CustomizerExample::SetFrontSuspensionsSpringDamperBySlider(UiSlider& slider) {
  Tuning::SetFrontSuspensionsSpringDamper(*car, DamperOf(slider));
}

void Quorv1_CustomizerExample::SetRearSuspensionsSpringDamperBySlider(UiSlider& slider) {
  Tuning::SetRearSuspensionsSpringDamper(*car, DamperOf(slider));
}

void Quorv1_CustomizerExample::ChangeWheelsBySlider(UiSlider& slider) {
  const auto& list = Quorv1_ChangableWheels::Instance();
  // The fraction is cut off, so 2.9 picks wheel 2. A value of -1 becomes a huge unsigned index and
  // fails the size test below, so one comparison covers both ends.
  const auto index = std::size_t(TruncateToInt(slider.Value()));
  if (list && index < list->wheels.size()) Tuning::ChangeWheels(*car, list->wheels[index].wheel);
}

void Quorv1_CustomizerExample::SetMaximumSpeedByInputField(UiInputField& field) {
  // The field of the car is passed by reference and serves twice: as the fallback for the text,
  // and to show the result.
  Enter(field, Tuning::SetMaximumSpeed, car->maxspeed);
}

void Quorv1_CustomizerExample::SetMaximumTorqueByInputField(UiInputField& field) {
  Enter(field, Tuning::SetMaximumTorque, car->engineTorque);
}

void Quorv1_CustomizerExample::SetMaximumBrakeByInputField(UiInputField& field) {
  Enter(field, Tuning::SetMaximumBrake, car->brakeTorque);
}

/// `taken` is the car's field that `set` writes.
void Quorv1_CustomizerExample::Enter(UiInputField& field, void (*set)(Car&, float), const float& taken) {
  set(*car, StringToFloat(field.Text(), taken));
  // Being a reference, `taken` now holds what the setter stored, so the field shows the car's
  // actual value in place of the typed text.
  Show(Ref(field), taken);
}

void Quorv1_CustomizerExample::SetGearShiftingThresholdBySlider(UiSlider& slider) {
  // Keeps the threshold between 0.5 and 0.95, so a slider at 1 gives 0.95.
  Tuning::SetGearShiftingThreshold(*car, Clamp(slider.Value(), 0.5f, 0.95f));
}

void Quorv1_CustomizerExample::SetClutchThresholdBySlider(UiSlider& slider) {
  Tuning::SetClutchThreshold(*car, Clamp(slider.Value(), 0.1f, 0.9f));
}

void Quorv1_CustomizerExample::SetDriveTrainModeByDropdown(UiDropdown& dropdown) {
  const auto mode = Car::WheelType(dropdown.Value());
  // The cast accepts any integer, so the range is tested before the mode reaches the car.
  if (mode >= Car::WheelType::FWD && mode <= Car::WheelType::AWD) Tuning::SetDrivetrainMode(*car, mode);
}

void Quorv1_CustomizerExample::SetHeadlightColorByColorPicker(ColorPickerBySliders& picker) {
  Tuning::SetHeadlightsColor(*car, picker.color);
}

void Quorv1_CustomizerExample::SetSmokeColorByColorPicker(ColorPickerBySliders& picker) {
  Tuning::SetSmokeColor(*car, 0, picker.color);
}

void Quorv1_CustomizerExample::LoadStats() {
  Tuning::LoadStats(*car);
  // The loaded values replace those on display, so the controls are filled again.
  CheckUIs();
}

// Has three outcomes: a number that ParseFloat reads is returned, text that has the form of a
// number but was refused gives the default, and anything else, empty text included, gives 0.
float Quorv1_CustomizerExample::StringToFloat(std::string_view stringValue, float defaultValue) {
  if (const std::optional<float> number = ParseFloat(stringValue)) return *number;
  float ignored = 0;
  const char* end = stringValue.data() + stringValue.size();
  // Only the end pointer is compared, not the error code, because from_chars also moves past a
  // number that is out of range. If ParseFloat refuses "1e99", the pointer still reaches the end
  // and the default is returned; "12abc" stops after 12 and does not count as a number.
  const bool looksLikeNumber = !stringValue.empty() && std::from_chars(stringValue.data(), end, ignored).ptr == end;
  return looksLikeNumber ? defaultValue : 0;
}

}  // namespace cs
