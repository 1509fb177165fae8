#include "game/vehicle/dashboard/ui_dashboard_button.h"

#include "engine/render/lighting.h"
#include "engine/ui/controls.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;
using Kind = Quorv1_UIDashboardButton::ButtonType;

constexpr Color kSwitchedOff{0.25f, 0.25f, 0.25f, 1};
constexpr float kSlowMotion = 0.2f;
enum Lever { kDrive, kNeutral, kReverse };

/// The aid that a kind of button switches, or null.
bool* AidOf(Car& car, Kind kind) {
  switch (kind) {
    case Kind::ABS:
      return &car.ABS;
    case Kind::ESP:
      return &car.ESP;
    case Kind::TCS:
      return &car.TCS;
    case Kind::SH:
      return &car.steeringHelper;
    default:
      return nullptr;
  }
}

/// Dark, low beam, both beams.
void StepHeadlights(Car& car) {
  const bool wasHigh = car.highBeamHeadLightsOn;
  car.highBeamHeadLightsOn = car.lowBeamHeadLightsOn && !wasHigh;
  car.lowBeamHeadLightsOn = !wasHigh;
}

}  // namespace

void Quorv1_UIDashboardButton::OnFirstFrame() {
  if (_buttonType == Kind::Gear) gearSlider = Object().GetInChildren<UiSlider>();
  if (gearSlider) gearSlider->onChanged.Add(*this, &Quorv1_UIDashboardButton::ChangeGear);
}

void Quorv1_UIDashboardButton::OnDisable() {
  if (_buttonType != Kind::Gear) return;
  for (const Ref<Car>& car : FindPlayerDrivenCars()) car->semiAutomaticGear = false;
}

void Quorv1_UIDashboardButton::OnClicked() {
  SwitchGame();
  for (const Ref<Car>& car : FindPlayerDrivenCars()) SwitchCar(*car);
  Check();
}

void Quorv1_UIDashboardButton::Check() {
  const Ref<UiImage> image = Get<UiImage>();
  if (!image) return;
  for (const Ref<Car>& car : FindPlayerDrivenCars()) {
    if (const bool* aid = AidOf(*car, _buttonType)) {
      image->color = *aid ? kWhite : kSwitchedOff;
    } else if (_buttonType == Kind::Headlights) {
      image->color = car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn ? kWhite : kSwitchedOff;
    }
  }
}

void Quorv1_UIDashboardButton::ChangeGear() {
  const int lever = TruncateToInt(std::ceil(gearSlider->Value() * 2));
  if (std::exchange(gearDirection, lever) == lever) return;
  for (const Ref<Car>& car : FindPlayerDrivenCars()) {
    car->semiAutomaticGear = true;
    car->NGear = lever == kNeutral;
    if (lever != kNeutral) car->Start(car->ChangingGear(lever == kReverse ? Car::kReverse : 0));
  }
}

void Quorv1_UIDashboardButton::SwitchGame() const {
  switch (_buttonType) {
    case Kind::Low:
      return Environment::Current().SetQualityLevel(1);
    case Kind::Med:
      return Environment::Current().SetQualityLevel(3);
    case Kind::High:
      return Environment::Current().SetQualityLevel(5);
    case Kind::SlowMo:
      return Clock::SetScale(Clock::Scale() == kSlowMotion ? 1 : kSlowMotion);
    default:
      return;
  }
}

void Quorv1_UIDashboardButton::SwitchCar(Car& car) const {
  switch (_buttonType) {
    case Kind::Start:
      return car.KillOrStartEngine();
    case Kind::Headlights:
      return StepHeadlights(car);
    case Kind::LeftIndicator:
      return car.ToggleIndicators(Car::IndicatorsOn::Left);
    case Kind::RightIndicator:
      return car.ToggleIndicators(Car::IndicatorsOn::Right);
    case Kind::HazardLights:
      return car.ToggleIndicators(Car::IndicatorsOn::All);
    case Kind::GearUp:
      return car.ShiftUp();
    case Kind::GearDown:
      return car.ShiftDown();
    default:
      if (bool* aid = AidOf(car, _buttonType)) *aid = !*aid;
  }
}

}  // namespace cs
