/*
 * Turns the touch controls into driving input. Each frame first settles the steering mode from the
 * shared settings, then reads the controls into the fields, then copies those fields to the
 * player-driven cars. The list of cars is gathered on enabling and again when a player's car
 * spawns. With any controller type but Mobile, the panel hides its controls and disables itself in
 * its first frame.
 */
#include "game/vehicle/input/mobile_buttons.h"

#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;

// Accepts an empty reference, so a panel may leave out controls.
template <class Control>
void Show(const Ref<Control>& control, bool shown) {
  if (control) control->Object().SetActive(shown);
}

}  // namespace

Quorv1_MobileButtons::Spot Quorv1_MobileButtons::Spot::Of(const Component& control) {
  const UiRect& rect = *control.Get<UiRect>();
  return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.position};
}

void Quorv1_MobileButtons::Spot::Place(const Component& control) const {
  UiRect& rect = *control.Get<UiRect>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.position = position;
}

void Quorv1_MobileButtons::OnEnable() {
  Car::OnQuorvPlayerSpawned->Add(*this, &Quorv1_MobileButtons::Quorv_CarControllerV3_OnQuorvSpawned);
  // Picks up the cars that spawned while the panel was not listening.
  GetVehicles();
}

void Quorv1_MobileButtons::OnDisable() { Car::OnQuorvPlayerSpawned->Remove(*this); }

void Quorv1_MobileButtons::OnFirstFrame() {
  instance = this;
  if (QuorvSettings().controllerType != Quorv1_Settings::ControllerType::Mobile) {
    HideControls();
    // Without this, OnFrame would go on overwriting the cars' input with the values of hidden
    // controls.
    SetEnabled(false);
  } else if (brakeButton) {
    // Must be taken before ShowSteeringMode first moves the button, or the way back from tilt
    // would be lost.
    orgBrakeButtonPos = Spot::Of(*brakeButton);
  }
}

void Quorv1_MobileButtons::OnFrame() {
  ShowSteeringMode();
  ReadControls();
  FeedCars();
}

void Quorv1_MobileButtons::ChangeController(int index) {
  if (index < kButtons || index > kWheel) return;
  // Index 1 sets the first flag and clears the second, 2 does the reverse, and 0 clears both.
  QuorvSettings().useAccelerometerForSteering = index == kTilt;
  QuorvSettings().useSteeringWheelForSteering = index == kWheel;
}

void Quorv1_MobileButtons::ChangeCamera() {
  if (const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>()) rig->ChangeCamera();
}

void Quorv1_MobileButtons::GetVehicles() { carControllers = FindAllOfType<Car>(); }

Quorv1_MobileButtons::Steering Quorv1_MobileButtons::ChosenSteering(const Quorv1_Settings& settings) {
  if (settings.useSteeringWheelForSteering) return kWheel;
  return settings.useAccelerometerForSteering ? kTilt : kButtons;
}

void Quorv1_MobileButtons::Quorv_CarControllerV3_OnQuorvSpawned(Car& quorv) {
  if (!quorv.AIController) GetVehicles();
}

void Quorv1_MobileButtons::HideControls() {
  for (const auto& button : {gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton}) {
    Show(button, false);
  }
  Show(steeringWheel, false);
  if (gearButton) gearButton->SetActive(false);
}

void Quorv1_MobileButtons::ShowSteeringMode() {
  const Steering steering = ChosenSteering(QuorvSettings());
  ChangeController(steering);  // keeps the two flags exclusive
  // The settings are shared and can change elsewhere, so the mode is compared every frame.
  // m_shownSteering starts empty, which makes the first frame lay out the controls whatever the
  // mode.
  if (m_shownSteering == steering) return;
  m_shownSteering = steering;

  Show(leftButton, steering == kButtons);
  Show(rightButton, steering == kButtons);
  Show(steeringWheel, steering == kWheel);
  // Tilting frees the left thumb for the brake.
  if (brakeButton && leftButton) (steering == kTilt ? Spot::Of(*leftButton) : orgBrakeButtonPos).Place(*brakeButton);
}

void Quorv1_MobileButtons::ReadControls() {
  gasInput = GetInput(gasButton);
  brakeInput = GetInput(brakeButton);
  leftInput = GetInput(leftButton);
  rightInput = GetInput(rightButton);
  handbrakeInput = GetInput(handbrakeButton);
  steeringWheelInput = steeringWheel ? steeringWheel->input : 0;
  // Relies on ShowSteeringMode having run earlier in the frame.
  gyroInput = m_shownSteering == kTilt ? Input::Acceleration().x * QuorvSettings().gyroSensitivity : 0;
  // A released button gives 1, which means no boost, and a fully pressed one gives kFullBoost.
  NOSInput = Clamp(GetInput(NOSButton) * Car::kFullBoost, 1, Car::kFullBoost);
}

void Quorv1_MobileButtons::FeedCars() const {
  for (const Ref<Car>& car : carControllers) {
    // Passes over references that have become empty and cars that the player is not driving.
    if (!car || !car->IsPlayerDriven()) continue;
    car->gasInput = gasInput;
    car->brakeInput = brakeInput;
    // The sources can simply be added, because those of the other modes rest at 0. Right at 1 with
    // left still falling through 0.4 steers 0.6.
    car->steerInput = rightInput - leftInput + steeringWheelInput + gyroInput;
    car->handbrakeInput = handbrakeInput;
    car->boostInput = NOSInput;
  }
}

}  // namespace cs
