/*
 * Checks how a car's tuning is stored, loaded and applied, on the first car of the workshop. Each
 * value lies in the settings under the car's object name and a suffix. One test writes such keys
 * by hand and loads them, one saves a car, changes it and loads it back, and the last calls the
 * setters directly. Loading does not take stored numbers as they are: the setters may bound them.
 */
#include "engine/render/lighting.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/tuning/customization.h"
#include "game/vehicle/visuals/light.h"
#include "game/vehicle/wheels/wheel_collider.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;
using Tuning = Quorv1_Customization;

Car& TheFirstCar(Player& player) {
  GetIntoTheFirstCar(player);
  // The car is found through the camera, so the player has to be in it first.
  return *FindOfType<Quorv1_Camera>()->playerCar->Get<Car>();
}

// The suffix is joined on as it stands: some begin with an underscore and some, such as NOS, do
// not.
std::string Key(const Car& car, std::string_view suffix) { return Concat(car.Object().Name(), suffix); }

TEST(SavedStats, KeepWhatWasNeverSavedAndTakeAnEditedFileThroughTheSetters) {
  Player player("Workshop");
  Car& car = TheFirstCar(player);
  // A stored headlight colour turns the low beams on when it is loaded, so they start off here to
  // show that nothing was loaded.
  car.lowBeamHeadLightsOn = false;
  const float speed = car.maxspeed, brake = car.brakeTorque;
  const bool abs = car.ABS;
  Tuning::LoadStats(car);
  EXPECT_EQ(car.maxspeed, speed);
  EXPECT_EQ(car.brakeTorque, brake);
  EXPECT_EQ(car.ABS, abs);
  EXPECT_FALSE(car.lowBeamHeadLightsOn) << "no stored headlight colour";

  // The values lie outside what the setters accept or at odd places: 500 is cut to 300, -5 is
  // raised to 0 and a suspension distance of 0 becomes 0.05, while the camber of 25 and the
  // threshold of 2 stay as they are.
  SettingsStore::SetFloat(Key(car, "_MaximumSpeed"), 500);
  SettingsStore::SetFloat(Key(car, "_MaximumBrake"), -5);
  SettingsStore::SetInt(Key(car, "_ABS"), 2);
  SettingsStore::SetInt(Key(car, "NOS"), 1);
  SettingsStore::SetString(Key(car, "_DrivetrainMode"), "AWD");
  SettingsStore::SetFloat(Key(car, "_FrontSuspensionsDistance"), 0);
  SettingsStore::SetFloat(Key(car, "_FrontCamber"), 25);
  SettingsStore::SetFloat(Key(car, "_GearShiftingThreshold"), 2);
  // Both flags start opposite to what is expected, so a load that skips them is noticed.
  car.ABS = true;
  car.useNOS = false;
  Tuning::LoadStats(car);
  EXPECT_EQ(car.maxspeed, 300);
  EXPECT_EQ(car.brakeTorque, 0);
  EXPECT_FLOAT_EQ(car.FrontLeftWheelCollider->wheelCollider().suspensionDistance, 0.05f);
  EXPECT_FLOAT_EQ(car.FrontRightWheelCollider->wheelCollider().suspensionDistance, 0.05f);
  EXPECT_EQ(car.FrontLeftWheelCollider->camber, 25) << "no bounds but the setter's";
  EXPECT_EQ(car.gearShiftingThreshold, 2);
  EXPECT_FALSE(car.ABS) << "a flag is on only when stored as 1";
  EXPECT_TRUE(car.useNOS);
  EXPECT_EQ(car._wheelTypeChoise, Car::WheelType::AWD);
}

TEST(SavedStats, BringBackABiasedDrivetrainAndWhiteHeadlights) {
  Player player("Workshop");
  Car& car = TheFirstCar(player);
  car._wheelTypeChoise = Car::WheelType::BIASED;
  Tuning::SetHeadlightsColor(car, kWhite);
  Tuning::SaveStats(car);
  EXPECT_EQ(SettingsStore::GetString(Key(car, "_DrivetrainMode")), "BIASED");
  // A zero byte, then 1.0 four times as little-endian floats.
  EXPECT_EQ(SettingsStore::GetString(Key(car, "_HeadlightsColor")), "AAAAgD8AAIA/AACAPwAAgD8=");

  // Drivetrain, beams and lamp colours are all changed after saving, so what is found below can
  // only have come from the store.
  car._wheelTypeChoise = Car::WheelType::FWD;
  car.lowBeamHeadLightsOn = false;
  car.Object().ForEach<Quorv1_Light>([](Quorv1_Light& lamp) {
    if (lamp.lightType == Quorv1_Light::LightType::HeadLight) lamp.Get<Light>()->color = kClear;
  });
  Tuning::LoadStats(car);
  EXPECT_EQ(car._wheelTypeChoise, Car::WheelType::BIASED);
  EXPECT_TRUE(car.lowBeamHeadLightsOn);
  car.Object().ForEach<Quorv1_Light>([](Quorv1_Light& lamp) {
    if (lamp.lightType == Quorv1_Light::LightType::HeadLight) {
      EXPECT_EQ(lamp.Get<Light>()->color, kWhite);
    }
  });
}

TEST(Tuning, AnAxleTakesItsLeftWheelsSuspensionAndAFittedWheelHidesTheOneBefore) {
  Player player("Workshop");
  Car& car = TheFirstCar(player);
  WheelCollider& left = car.FrontLeftWheelCollider->wheelCollider();
  WheelCollider& right = car.FrontRightWheelCollider->wheelCollider();
  // The dampers start apart so that the copying shows: setting the spring force carries the left
  // wheel's damper of 3000 over to the right wheel as well.
  left.damper = 3000;
  right.damper = 5000;
  Tuning::SetFrontSuspensionsSpringForce(car, 50000);
  EXPECT_EQ(right.spring, 50000);
  EXPECT_EQ(right.damper, 3000);
  // Set apart once more, because a copy made despite the bad number would bring this back to 3000.
  right.damper = 5000;
  Tuning::SetFrontSuspensionsSpringForce(car, std::nanf(""));
  EXPECT_EQ(left.spring, 50000);
  EXPECT_EQ(right.damper, 5000) << "what is not a number changes neither wheel";

  // The rims are empty objects: only their names, whether they are active and their scale matter
  // here.
  const auto rim = [](const char* name) { return Template{name, [](SceneObject&) {}}; };
  Tuning::ChangeWheels(car, rim("First Rim"));
  Tuning::ChangeWheels(car, rim("Second Rim"));
  for (const Ref<Quorv1_WheelCollider>& wheel : car.allWheelColliders) {
    const SceneObject& model = *wheel->wheelModel;
    SCOPED_TRACE(model.Name());
    const Ref<SceneObject> first = model.FindChild("First Rim"), second = model.FindChild("Second Rim");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->IsActive()) << "kept, but hidden";
    EXPECT_TRUE(second->IsActive());
    // Two truths are compared: a wheel at x 0.8 must have a negative x scale, and one at -0.8 must
    // not.
    EXPECT_EQ(second->LocalScale().x<0, model.LocalPosition().x> 0) << "right-hand wheels are mirrored";
  }
}

}  // namespace
}  // namespace cs
