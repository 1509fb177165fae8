/*
 * Copies the state of one car into plain fields each frame and turns the gauge needles. The car
 * comes from the spawn event, which is heard only while the component is enabled, or from a direct
 * call to GetVehicle. ReadCar must run before TurnNeedles, since the rev and speed needles use the
 * copied fields. With the UI type None the whole object is switched off.
 */
#include "game/vehicle/dashboard/dashboard_inputs.h"

#include "engine/scene/find.h"
#include "game/vehicle/dashboard/ui_dashboard_button.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;

constexpr float kMilesPerKilometre = 0.62f;
// 7000 rpm turns the needle by 140 degrees.
constexpr float kRpmPerDegree = 50;
constexpr float kSmallGaugeSweep = 270;  // degrees

void TurnClockwise(const Ref<SceneObject>& needle, float degrees) {
  if (!needle) return;
  const Vec3 angles = needle->LocalEulerAngles();
  // Clockwise is negative around z; the tilt in x and y is kept.
  needle->SetLocalEulerAngles({angles.x, angles.y, -degrees});
}

}  // namespace

void Quorv1_DashboardInputs::OnEnable() {
  Car::OnQuorvPlayerSpawned->Add(*this, &Quorv1_DashboardInputs::Quorv_CarControllerV3_OnQuorvSpawned);
}

void Quorv1_DashboardInputs::OnDisable() { Car::OnQuorvPlayerSpawned->Remove(*this); }

void Quorv1_DashboardInputs::OnFrame() {
  if (QuorvSettings().uiType == Quorv1_Settings::UIType::None) {
    Object().SetActive(false);
    SetEnabled(false);
    return;
  }
  // The readings keep their last values while no car is driven by the player.
  if (!carController || !carController->IsPlayerDriven()) return;
  if (NOSGauge) NOSGauge->SetActive(carController->useNOS);
  if (turboGauge) turboGauge->SetActive(carController->useTurbo);
  ReadCar(*carController);
  TurnNeedles(*carController);
}

void Quorv1_DashboardInputs::GetVehicle(Car& car) {
  carController = car;
  // The buttons colour themselves by the state of the cars, so they are refreshed when the car
  // changes.
  for (const auto& button : FindAllOfType<Quorv1_UIDashboardButton>()) button->Check();
}

float Quorv1_DashboardInputs::ShownSpeed() const {
  return QuorvSettings().units == Quorv1_Settings::Units::MPH ? KMH * kMilesPerKilometre : KMH;
}

void Quorv1_DashboardInputs::ReadCar(const Car& car) {
  RPM = car.engineRPM;
  KMH = car.speed;
  direction = car.direction;
  Gear = float(car.currentGear);
  changingGear = car.changingGear;
  NGear = car.NGear;
  ABS = car.ABSAct;
  ESP = car.ESPAct;
  Park = car.handbrakeInput > Car::kPressed;
  Headlights = car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
  indicators = car.indicatorsOn;
}

void Quorv1_DashboardInputs::TurnNeedles(const Car& car) const {
  TurnClockwise(RPMNeedle, RPM / kRpmPerDegree);
  TurnClockwise(KMHNeedle, ShownSpeed());
  // A half-full gauge stands at 135 degrees.
  TurnClockwise(BoostNeedle, car.turboBoost / Car::kFullTurbo * kSmallGaugeSweep);
  TurnClockwise(NoSNeedle, car.NoS / Car::kFullReserve * kSmallGaugeSweep);
}

}  // namespace cs
