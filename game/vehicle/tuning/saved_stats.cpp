/*
 * Saves, loads and resets a car's tuning under keys made of its object's name and a suffix, so
 * cars of the same name share one record. Two tables drive all three operations: a number has a
 * reader and a public setter, a flag has a pointer to its field. The drivetrain is stored as a
 * name, and colours go through StoreColor. LoadStats judges each entry by itself, so a damaged one
 * does not stop the others.
 */
#include "engine/render/particles.h"
#include "engine/storage/settings_store.h"
#include "game/vehicle/tuning/customization.h"
#include "game/vehicle/tuning/stored_color.h"
#include "game/vehicle/visuals/light.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;
using Tuning = Quorv1_Customization;

// The left wheel speaks for its axle, since the setters that take the value back write it to both
// sides.
const WheelCollider& Front(const Car& car) { return car.FrontLeftWheelCollider->wheelCollider(); }
const WheelCollider& Rear(const Car& car) { return car.RearLeftWheelCollider->wheelCollider(); }

/// A stored number goes through the same setter as the workshop's control, with that setter's own limits. One beyond
/// what any car could be tuned to is damage, not tuning, and is passed over: spring forces of 1e38 would wreck the car.
struct NumberStat {
  // Part of the stored key: renaming one cuts players off from what they have saved.
  const char* suffix;
  float (*read)(const Car&);
  void (*apply)(Car&, float);
  float most;  // the largest magnitude a car can take
};

// For numbers whose setter has its own range: a stored top speed of 1000 is let through here and
// becomes 300 in SetMaximumSpeed.
constexpr float kAny = std::numeric_limits<float>::max();

// clang-format off
constexpr NumberStat kNumbers[] = {
    {"_FrontCamber",              [](const Car& car) { return car.FrontLeftWheelCollider->camber; }, Tuning::SetFrontCambers,            90},
    {"_RearCamber",               [](const Car& car) { return car.RearLeftWheelCollider->camber; },  Tuning::SetRearCambers,             90},
    {"_FrontSuspensionsDistance", [](const Car& car) { return Front(car).suspensionDistance; },      Tuning::SetFrontSuspensionsDistances, 5},
    {"_RearSuspensionsDistance",  [](const Car& car) { return Rear(car).suspensionDistance; },       Tuning::SetRearSuspensionsDistances,  5},
    {"_FrontSuspensionsSpring",   [](const Car& car) { return Front(car).spring; },                  Tuning::SetFrontSuspensionsSpringForce, 1e7f},
    {"_RearSuspensionsSpring",    [](const Car& car) { return Rear(car).spring; },                   Tuning::SetRearSuspensionsSpringForce,  1e7f},
    {"_FrontSuspensionsDamper",   [](const Car& car) { return Front(car).damper; },                  Tuning::SetFrontSuspensionsSpringDamper, 1e6f},
    {"_RearSuspensionsDamper",    [](const Car& car) { return Rear(car).damper; },                   Tuning::SetRearSuspensionsSpringDamper,  1e6f},
    {"_MaximumSpeed",             [](const Car& car) { return car.maxspeed; },                       Tuning::SetMaximumSpeed,   kAny},
    {"_MaximumBrake",             [](const Car& car) { return car.brakeTorque; },                    Tuning::SetMaximumBrake,   kAny},
    {"_MaximumTorque",            [](const Car& car) { return car.engineTorque; },                   Tuning::SetMaximumTorque,  kAny},
    {"_GearShiftingThreshold",    [](const Car& car) { return car.gearShiftingThreshold; },          Tuning::SetGearShiftingThreshold, 10},
    {"_ClutchingThreshold",       [](const Car& car) { return car.clutchInertia; },                  Tuning::SetClutchThreshold,       10},
};
// clang-format on

struct FlagStat {
  // Used exactly as written, with or without an underscore: a car named Van has the keys "Van_ABS"
  // and "VanNOS".
  const char* suffix;
  bool Car::*field;
};

constexpr FlagStat kFlags[] = {
    {"_CounterSteering", &Car::applyCounterSteering},
    {"_ABS", &Car::ABS},
    {"_ESP", &Car::ESP},
    {"_TCS", &Car::TCS},
    {"_SH", &Car::steeringHelper},
    {"NOS", &Car::useNOS},
    {"Turbo", &Car::useTurbo},
    {"ExhaustFlame", &Car::useExhaustFlame},
    {"SteeringSensitivity", &Car::steerAngleSensitivityAdjuster},
    {"RevLimiter", &Car::useRevLimiter},
    {"ClutchMargin", &Car::useClutchMarginAtFirstGear},
};

constexpr auto kDrivetrain = "_DrivetrainMode";
constexpr auto kHeadlightsColor = "_HeadlightsColor";
constexpr auto kSmokeColor = "_WheelsSmokeColor";
// The order must match the values of Car::WheelType: saving uses the mode as an index here, and
// loading turns the position back into a mode.
constexpr std::array<std::string_view, 4> kDrivetrainNames{"FWD", "RWD", "AWD", "BIASED"};

std::string KeyOf(const Car& car, const char* suffix) { return car.Object().Name() + suffix; }

// The first headlight stands for all of them, as SetHeadlightsColor gives them one colour. A car
// without headlights yields an empty reference, and SaveStats then stores no colour.
Ref<Light> FirstHeadlight(const Car& car) {
  for (const Ref<Quorv1_Light>& lamp : car.Object().GetAllInChildren<Quorv1_Light>()) {
    if (lamp->lightType == Quorv1_Light::LightType::HeadLight) return lamp->Object().GetInChildren<Light>();
  }
  return {};
}

/// Nothing for a key that is missing, or whose colour is not finite.
std::optional<Color> SavedColor(const std::string& key) {
  // A colour that was never saved is normal and must not reach ReadStoredColor, which warns about
  // damage.
  if (!SettingsStore::Has(key)) return {};
  const std::optional<Color> color = ReadStoredColor(key);
  // One NaN or infinite channel makes the whole sum NaN or infinite, so a single test covers all
  // four.
  return color && std::isfinite(color->r + color->g + color->b + color->a) ? color : std::nullopt;
}

}  // namespace

void Quorv1_Customization::SaveStats(Car& car) {
  for (const NumberStat& stat : kNumbers) SettingsStore::SetFloat(KeyOf(car, stat.suffix), stat.read(car));
  for (const FlagStat& stat : kFlags) SettingsStore::SetInt(KeyOf(car, stat.suffix), car.*stat.field);
  // A mode without a name in the list makes at() throw std::out_of_range.
  SettingsStore::SetString(KeyOf(car, kDrivetrain), kDrivetrainNames.at(int(car._wheelTypeChoise)));

  if (const Ref<Light> headlight = FirstHeadlight(car)) StoreColor(KeyOf(car, kHeadlightsColor), headlight->color);
  const auto& smoke = car.RearLeftWheelCollider->allWheelParticles;
  // Index 0 is also the one that LoadStats and ResetStats pass to SetSmokeColor.
  if (!smoke.empty()) StoreColor(KeyOf(car, kSmokeColor), smoke.front()->startColor.low);
}

void Quorv1_Customization::LoadStats(Car& car) {
  for (const NumberStat& stat : kNumbers) {
    const std::string key = KeyOf(car, stat.suffix);
    const float stored = SettingsStore::GetFloat(key, stat.read(car));
    // Has is needed although the present value is the default: applying that value is not neutral,
    // since a setter may clamp it or copy the left wheel's suspension to the right. The limit is
    // on the magnitude, so a camber of -45 is applied and one of 120 is passed over.
    if (SettingsStore::Has(key) && std::isfinite(stored) && std::abs(stored) <= stat.most) stat.apply(car, stored);
  }
  for (const FlagStat& stat : kFlags) {
    // With no key, the present flag comes back as 1 or 0 and stays. A stored number other than 1
    // means false.
    car.*stat.field = SettingsStore::GetInt(KeyOf(car, stat.suffix), car.*stat.field) == 1;
  }
  const auto drivetrain = std::ranges::find(kDrivetrainNames, SettingsStore::GetString(KeyOf(car, kDrivetrain)));
  // A text that is none of the four names leaves the mode alone. "AWD" is found at position 2 and
  // becomes WheelType(2).
  if (drivetrain != kDrivetrainNames.end()) {
    SetDrivetrainMode(car, Car::WheelType(drivetrain - kDrivetrainNames.begin()));
  }

  if (const auto color = SavedColor(KeyOf(car, kSmokeColor))) SetSmokeColor(car, 0, *color);
  if (const auto color = SavedColor(KeyOf(car, kHeadlightsColor))) SetHeadlightsColor(car, *color);
  UpdateQuorv(car);
}

void Quorv1_Customization::ResetStats(Car& car, const Car& defaultCar) {
  // The defaults pass through the setters as well, so one outside a setter's range arrives
  // clamped.
  for (const NumberStat& stat : kNumbers) stat.apply(car, stat.read(defaultCar));
  for (const FlagStat& stat : kFlags) car.*stat.field = defaultCar.*stat.field;
  SetDrivetrainMode(car, defaultCar._wheelTypeChoise);
  SetSmokeColor(car, 0, kWhite);
  SetHeadlightsColor(car, kWhite);
  // Saving comes after all the changes, so that the next load brings back the reset car and not
  // the old tuning.
  SaveStats(car);
  UpdateQuorv(car);
}

}  // namespace cs
