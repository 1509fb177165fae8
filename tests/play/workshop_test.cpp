/*
 * Plays the Workshop scene through its buttons and keys and compares what the player sees with the
 * state of the car behind it. The tests cover tuning a car and loading the result after a restart,
 * pressing through the dashboard and cameras, the steps of the lights, indicators and gear lever,
 * and towing a trailer. Each starts its own Player, and all but the towing test get into the first
 * car before anything else, as the dashboard's buttons need a driven car.
 */
#include <cstring>

#include "engine/scene/find.h"
#include "engine/storage/base64.h"
#include "engine/storage/settings_store.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/car_controller.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

// The speed is read while the car is still fast; the brake that follows takes it off again, so
// that the next step doesn't begin at full speed.
float TopSpeedAfter(Player& player, float seconds) {
  player.Hold(Key::Up, seconds);
  const float speed = player.Speed();
  player.Hold(Key::Down, 4);
  return speed;
}

// Typing adds to what a field holds, so the old value is first deleted with one Backspace for each
// character of the label, whose length is taken before the field is tapped. The tuning panel is
// still open afterwards, and the caller has to tap Drive before the car can be driven.
void Retune(Player& player, const char* field, const char* value) {
  player.Tap("Tune");
  player.Tap("Power");
  const std::size_t length = player.FindControl(field)->label.size();
  player.Tap(field);
  for (std::size_t i = 0; i < length; ++i) player.Press(Key::Backspace);
  player.Type(value);
  player.RunFrame();
  player.Press(Key::Return);
}

TEST(Workshop, ATunedTopSpeedIsFeltSavedAndLoadedAfterARestart) {
  Player player("Workshop");
  GetIntoTheFirstCar(player);
  const float untuned = TopSpeedAfter(player, 10);

  Retune(player, "Top speed", "50");
  player.Tap("Save");
  player.Tap("Drive");
  const float tuned = TopSpeedAfter(player, 10);
  // 50 km/h is 13.9 m/s, so the limit with its margin is 14.9. The next check rules out a car that
  // was that slow before tuning.
  EXPECT_LT(tuned, 50 / 3.6f + 1);
  EXPECT_LT(tuned, untuned - 3);

  // The colour is kept as Base64 of a float-kind byte and four little-endian floats.
  const std::string car = FindOfType<Quorv1_Camera>()->playerCar->Name();
  const std::string text = SettingsStore::GetString(car + "_HeadlightsColor");
  // Base64 writes each started group of three bytes as four characters: 17 bytes make six groups,
  // hence 24.
  EXPECT_EQ(text.size(), 24u);
  const std::optional<std::string> bytes = DecodeBase64(text);
  ASSERT_TRUE(bytes && bytes->size() == 17);
  EXPECT_EQ((*bytes)[0], 0);
  float rgba[4];
  // The floats begin at the second byte, where a float pointer would be misaligned, so they are
  // copied out. This reads them correctly on a little-endian machine only.
  std::memcpy(rgba, bytes->data() + 1, sizeof rgba);
  for (const float channel : rgba) EXPECT_TRUE(channel >= 0 && channel <= 1);
  EXPECT_EQ(rgba[3], 1);
  // Encoding the bytes again must give the same text, padding included.
  EXPECT_EQ(EncodeBase64(*bytes), text);

  player.Restart();
  GetIntoTheFirstCar(player);
  player.Tap("Tune");
  player.Tap("Power");
  EXPECT_TRUE(player.Sees("226")) << "a new start has the car's own values";
  // The saved tune comes back only on request, so the value is checked both before and after Load.
  player.Tap("Load");
  player.RunFrame();
  EXPECT_TRUE(player.Sees("50"));
  player.Tap("Drive");
  EXPECT_LT(TopSpeedAfter(player, 10), 50 / 3.6f + 1);
}

TEST(Workshop, ADriverPressesEveryButtonFilmsEveryWayAndGetsOut) {
  Player player("Workshop");
  GetIntoTheFirstCar(player);
  EXPECT_TRUE(player.Sees("KMH"));

  // Each switch twice, so that the car is as it was.
  for (const char* button : {"Engine", "Lights", "Slow", "Left", "Hazard", "Right", "ABS", "ESP", "TCS", "Helper"}) {
    player.Tap(button);
    player.Tap(button);
  }
  for (const char* button : {"Gear +", "Gear -", "Low", "Medium", "High"}) player.Tap(button);
  player.Wait(2);
  player.Hold(Key::Up, 3);
  EXPECT_GT(player.Speed(), 5) << "the dashboard's buttons leave a car that drives";

  const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>();
  // A set keeps each mode once, so the six presses may come round to a mode again as long as four
  // different ones turn up.
  std::set<Quorv1_Camera::CameraMode> modes;
  for (int press = 0; press < 6; ++press) {
    player.Tap("Camera");
    player.Wait(0.5f);
    modes.insert(rig->cameraMode);
    EXPECT_TRUE(IsFinite(FindObject("Main Camera")->Position()));
  }
  EXPECT_GE(modes.size(), 4u);
  player.Hold(Key::Down, 4);

  player.Tap("Spawn");
  player.Tap("Apply");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Tune"); })) << "the new car is taken over at once";
  player.Press(Key::E);
  // The Tune button can be tapped only from inside a car, so its going shows that the driver has
  // got out.
  ASSERT_TRUE(player.WaitUntil([&] { return !player.CanTap("Tune"); }));
  EXPECT_TRUE(player.Sees("Arrows walk"));
  player.Press(Key::R);
  EXPECT_TRUE(player.WaitForScene("Workshop"));
}

TEST(Workshop, TheDashboardStepsTheLightsIndicatorsClockAndGearLever) {
  Player player("Workshop");
  GetIntoTheFirstCar(player);
  const Ref<Quorv1_CarControllerV3> car = FindOfType<Quorv1_Camera>()->playerCar->Get<Quorv1_CarControllerV3>();
  ASSERT_FALSE(car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn);

  struct Beams {
    bool low, high;
  };
  // The rows follow the taps: from dark, the first lights the low beam, the second adds the high
  // beam and the third puts both out.
  for (const Beams beams : {Beams{true, false}, {true, true}, {false, false}}) {
    player.Tap("Lights");
    EXPECT_EQ(car->lowBeamHeadLightsOn, beams.low);
    EXPECT_EQ(car->highBeamHeadLightsOn, beams.high);
  }

  using enum Quorv1_CarControllerV3::IndicatorsOn;
  player.Tap("Left");
  player.Tap("Right");
  EXPECT_EQ(car->indicatorsOn, Right) << "one side takes over from the other";
  player.Tap("Right");
  EXPECT_EQ(car->indicatorsOn, Off);

  player.Tap("Slow");
  EXPECT_FLOAT_EQ(Clock::Scale(), 0.2f);
  player.Tap("Slow");
  EXPECT_FLOAT_EQ(Clock::Scale(), 1);

  // The lever reads drive, neutral and reverse from left to right.
  const Rect lever = player.FindControl("Gear Lever").value().rect;
  // Both ends are shares of the lever's width, so the drags fit any screen size, and 0.02 and 0.98
  // lie just inside its edges. The wait gives the gearbox time to follow before the caller looks
  // at it.
  const auto moveLever = [&](float from, float to) {
    player.Drag({lever.x + from * lever.width, lever.Center().y}, {lever.x + to * lever.width, lever.Center().y});
    player.Wait(1);
  };
  moveLever(0.02f, 0.5f);
  EXPECT_TRUE(car->NGear);
  EXPECT_TRUE(player.Sees("N"));
  moveLever(0.5f, 0.98f);
  EXPECT_FALSE(car->NGear);
  EXPECT_EQ(car->direction, -1);
  EXPECT_TRUE(player.Sees("R"));
  moveLever(0.98f, 0.02f);
  EXPECT_EQ(car->direction, 1);
  EXPECT_EQ(car->currentGear, 0);
}

TEST(Workshop, TheTowCarPullsItsTrailer) {
  Player player("Workshop");
  player.Wait(1);
  // Past the first car to the tow car's door.
  for (const auto& [key, seconds] :
       {std::pair{Key::Right, 0.69f}, {Key::Up, 1.57f}, {Key::Left, 0.69f}, {Key::Up, 2.3f}, {Key::Right, 0.69f}}) {
    // The way is walked by time alone, so a change to the walking speed or to where the cars stand
    // makes the player miss the door.
    player.Hold(key, seconds);
  }
  player.Wait(0.5f);
  player.Press(Key::E);
  player.Wait(1);
  const Ref<SceneObject> trailer = FindObject("Trailer");
  const Vec3 parked = trailer->Position();
  player.Hold(Key::Up, 4);
  // Having moved shows that the trailer was pulled; being within 8 metres of the car shows that it
  // is still hitched.
  EXPECT_GT(Distance(trailer->Position(), parked), 5) << "the trailer follows its car";
  EXPECT_LT(Distance(trailer->Position(), FindObject("Tow Car")->Position()), 8);
}

}  // namespace
}  // namespace cs
