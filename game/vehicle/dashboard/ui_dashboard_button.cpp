/*
 * Turns a click on a dashboard button into a change to the game or to the player's cars, then
 * recolours the button's image. OnClicked gathers the cars anew, runs SwitchGame once and
 * SwitchCar for each car, and a kind that one of them does not handle passes through it without
 * effect. The gear kind works through a slider instead, whose changes lead to ChangeGear.
 */
#include "game/vehicle/dashboard/ui_dashboard_button.h"

#include "engine/render/lighting.h"
#include "engine/scene/find.h"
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
  // Handing out the address of the field lets Check read and SwitchCar flip the same switch
  // through one mapping.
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

/// Dark, low beam, both beams. False once the high beam came on: the cars after this one keep theirs.
bool StepHeadlights(Car& car) {
  // Saved first, because the next line overwrites the flag that both new values depend on. From
  // low beam only, high turns on and low stays on; from both, both go off.
  const bool wasHigh = car.highBeamHeadLightsOn;
  car.highBeamHeadLightsOn = car.lowBeamHeadLightsOn && !wasHigh;
  car.lowBeamHeadLightsOn = !wasHigh;
  return !car.highBeamHeadLightsOn;
}

}  // namespace

void Quorv1_UIDashboardButton::OnFirstFrame() {
  if (_buttonType == Kind::Gear) gearSlider = Object().GetInChildren<UiSlider>();
  // Kinds other than Gear never look for a slider, so they do not subscribe.
  if (gearSlider) gearSlider->onChanged.Add(*this, &Quorv1_UIDashboardButton::ChangeGear);
}

void Quorv1_UIDashboardButton::OnDisable() {
  if (_buttonType != Kind::Gear) return;
  // Without the lever the cars must not stay in the semi-automatic mode that ChangeGear set.
  for (const Ref<Car>& car : FindPlayerDrivenCars()) car->semiAutomaticGear = false;
}

void Quorv1_UIDashboardButton::OnClicked() {
  carControllers = FindAllOfType<Car>();
  SwitchGame();
  for (const Ref<Car>& car : PlayerDriven()) {
    if (!SwitchCar(*car)) break;
  }
  Check();
}

void Quorv1_UIDashboardButton::Check() {
  carControllers = FindAllOfType<Car>();
  const Ref<UiImage> image = Get<UiImage>();
  if (!image) return;
  // With several cars, the image ends up showing the state of the last one.
  for (const Ref<Car>& car : PlayerDriven()) {
    if (const bool* aid = AidOf(*car, _buttonType)) {
      image->color = *aid ? kWhite : kSwitchedOff;
    } else if (_buttonType == Kind::Headlights) {
      image->color = car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn ? kWhite : kSwitchedOff;
    }
  }
}

void Quorv1_UIDashboardButton::ChangeGear() {
  // Doubling and rounding up makes three zones: 0 gives 0 (drive), 0.3 and 0.5 give 1 (neutral),
  // 0.8 gives 2 (reverse).
  const int lever = TruncateToInt(std::ceil(gearSlider->Value() * 2));
  // Movement within one zone is ignored, so a drag from 0.2 to 0.4 does not start another gear
  // change.
  if (std::exchange(gearDirection, lever) == lever) return;
  for (const Ref<Car>& car : PlayerDriven()) {
    car->semiAutomaticGear = true;
    car->NGear = lever == kNeutral;
    // Neutral is only a flag; drive and reverse also need a gear change, which runs as a routine
    // on the car. Drive begins at gear 0.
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
      // Any scale other than exactly 0.2 switches to slow motion, and 0.2 goes back to 1.
      return Clock::SetScale(Clock::Scale() == kSlowMotion ? 1 : kSlowMotion);
    default:
      return;
  }
}

bool Quorv1_UIDashboardButton::SwitchCar(Car& car) const {
  switch (_buttonType) {
    case Kind::Start:
      car.KillOrStartEngine();
      break;
    case Kind::Headlights:
      return StepHeadlights(car);
    case Kind::LeftIndicator:
      car.ToggleIndicators(Car::IndicatorsOn::Left);
      break;
    case Kind::RightIndicator:
      car.ToggleIndicators(Car::IndicatorsOn::Right);
      break;
    case Kind::HazardLights:
      car.ToggleIndicators(Car::IndicatorsOn::All);
      break;
    case Kind::GearUp:
      car.ShiftUp();
      break;
    case Kind::GearDown:
      car.ShiftDown();
      break;
    default:
      // Reached by the aids as well as by kinds such as Low or SlowMo, for which AidOf gives null
      // and the car is left alone.
      if (bool* aid = AidOf(car, _buttonType)) *aid = !*aid;
  }
  return true;
}

/// Those of `carControllers` that are still there and driven by the player.
std::vector<Ref<Car>> Quorv1_UIDashboardButton::PlayerDriven() const {
  std::vector<Ref<Car>> cars;
  for (const Ref<Car>& car : carControllers) {
    // Cars may have gone since the list was filled, so each reference is tested before use.
    if (car && car->IsPlayerDriven()) cars.push_back(car);
  }
  return cars;
}

}  // namespace cs
