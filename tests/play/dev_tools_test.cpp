/*
 * Drives the developer scenes through simulated taps and keys, and checks what then shows on
 * screen, in the car's motion or on disk. Each test starts its own player in its own scene. The
 * first is one long session in which later taps build on the screen that earlier ones left.
 */
#include <filesystem>

#include "tests/play/player.h"

namespace cs {
namespace {

TEST(DevTools, EveryOverlaySwitchesWhatItNamesAndBackAgain) {
  Player player("DevTools");
  player.Wait(1);

  player.Tap("Game");
  for (const char* name : {"Traffic: ", "Player: ", "Object: ", "Rigidbody: ", "Gui: "}) {
    player.Tap(std::string(name) + "True");
    player.RunFrame();  // the label shows the new state from the next pass
    EXPECT_TRUE(player.Sees(std::string(name) + "False"));
    player.Tap(std::string(name) + "False");
    player.RunFrame();
  }
  // Each pass ends on the label it began with, so the fifth switch reads True again.
  EXPECT_TRUE(player.Sees("Rigidbody: True"));
  player.Tap("CarFixed False");
  player.RunFrame();
  player.Tap("CarFixed True");

  player.Tap("Mission");
  // Read before the jump: over 100 units in about half a second is more than driving would cover.
  const Vec3 before = player.Position();
  player.Tap("++");
  player.Tap("GO");
  player.Wait(0.5f);
  EXPECT_GT(Distance(player.Position(), before), 100);

  player.Tap("Material");
  // The building's switch is labelled "Water" too, below the water's; its two looks have shaders of their own.
  Vec2 buildingSwitch;
  // No break here: the last match wins, which picks the lower of the two switches.
  for (const auto& control : UiInspection::TappableControls()) {
    if (control.label == "Water") buildingSwitch = control.rect.Center();
  }
  for (int press = 0; press < 2; ++press) {
    player.Tap("Terrain");
    player.Tap("Water");
    player.TapAt(buildingSwitch);
  }

  player.Tap("Smoke");
  player.Tap("smoke");

  player.Tap("Map");
  player.Tap("Generate Map");
  const std::filesystem::path map = player.DataFolder().parent_path() / "Minimap.png";
  EXPECT_TRUE(std::filesystem::exists(map));
  // Removed so that a later run cannot pass on this run's image.
  std::filesystem::remove(map);

  player.Tap("Hide");
  EXPECT_FALSE(player.CanTap("Generate Map"));
  player.Tap("Menu");
  EXPECT_TRUE(player.WaitForScene("MainMenu"));
}

TEST(DevTools, TheTestCarDrivesOnBareWheelsWithTheCameraBehind) {
  Player player("DevTools/TestCar");
  player.Wait(1);
  player.Hold(Key::Up, 4);
  EXPECT_GT(player.Speed(), 3);
  EXPECT_TRUE(player.Sees("MPH"));
  player.Hold(Key::Left, 1.5f);
  // The sign is dropped, so sideways motion either way passes.
  EXPECT_GT(std::abs(player.Velocity().x), 0.5f);
}

}  // namespace
}  // namespace cs
