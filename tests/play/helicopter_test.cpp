/*
 * Flies the player's helicopter with simulated keys and checks where it ends up, how fast it is
 * and whether it is still in one piece. Each test puts its own Pilot on a helipad scene; the Pilot
 * holds a key for a time or until a condition comes true, and answers questions from the vehicle's
 * child objects. The steps of a test build on each other: the crash needs the height won before
 * it, and the return to the pad needs the respawn.
 */
#include "engine/audio/audio.h"
#include "engine/render/lighting.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/core/helpers/utils.h"
#include "game/missions/dialogs/lost_gui.h"
#include "tests/play/heli_pilot.h"
#include "tests/play/player.h"

namespace cs {
namespace {

constexpr float kSeaFromPad = -1300;  // z: well out to sea, south of the pad

/// A pilot with the keys that the sticks stand for.
class Pilot : public Player {
 public:
  explicit Pilot(std::string scene) : Player(std::move(scene)) { Wait(1); }

  void Climb(float seconds) { Hold(Key::W, seconds); }
  void Sink(float seconds) { Hold(Key::S, seconds); }
  void FlyForward(float seconds) { Hold(Key::Up, seconds); }
  void Brake(float seconds) { Hold(Key::Down, seconds); }
  /// Flies forward until the condition holds.
  [[nodiscard]] testing::AssertionResult FlyUntil(Key key, const std::function<bool()>& condition) {
    // Works for whichever key is passed, so the tests climb and sink with it too. The key goes up
    // again even when the wait runs out, so a failed flight leaves nothing held down.
    KeyDown(key);
    testing::AssertionResult reached = WaitUntil(condition, 90);
    KeyUp(key);
    return reached;
  }
  bool Whole() const { return VehicleObject()->FindChild("Tail")->IsActive(); }
  // Only the speed counts, not contact with the ground: a machine hanging still in the air rests
  // too. The descent from high up therefore asks for the height as well.
  bool Rests() const { return Speed() < 0.5f; }
  bool Sparks() const {
    const Ref<SceneObject> sparks = VehicleObject()->FindChild("Sparks");
    return sparks->IsActive() && sparks->Get<AudioSource>()->IsPlaying();
  }
};

TEST(Helicopter, StartsTakesOffHoversFliesAndLands) {
  Pilot pilot("Helipad");
  const Vec3 pad = pilot.Position();
  pilot.FlyForward(1);
  EXPECT_LT(Distance(pilot.Position(), pad), 0.5f) << "it does not taxi";

  pilot.Climb(4);
  pilot.Wait(4);  // the climb carries it on a little
  const float hover = pilot.Position().y;
  EXPECT_GT(hover, pad.y + 8);
  pilot.Wait(4);
  EXPECT_NEAR(pilot.Position().y, hover, 1.5f) << "with the stick let go it hovers";
  EXPECT_LT(pilot.Speed(), 4);

  pilot.FlyForward(5);
  EXPECT_GT(pilot.Speed(), 20);
  EXPECT_GT(Distance(Flat(pilot.Position()), Flat(pad)), 60);
  // The speed is taken off before S is held, for sinking with Up still down is how the next test
  // brings about its crash.
  pilot.Brake(3);
  pilot.Wait(3);
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Rests(); }));
  pilot.Wait(2);
  EXPECT_TRUE(pilot.Rests()) << "it stays landed";
  EXPECT_TRUE(pilot.Whole());

  pilot.Climb(3);
  EXPECT_GT(pilot.Position().y, pad.y + 5) << "and takes off again";
}

/// The texts of the lost dialog's card, its icon's name among them.
std::vector<std::string> LostDialogTexts() {
  std::vector<std::string> texts;
  const Ref<LostGui> lost = FindOfType<LostGui>();
  // With no dialog the list stays empty. The count of the icon then fails, while the check for
  // empty lines would pass by itself.
  if (!lost) return texts;
  const Ref<SceneObject> card = lost->textFailedExplication->Object().Parent();
  for (const Ref<UiText>& text : card->GetAllInChildren<UiText>()) texts.push_back(text->text);
  return texts;
}

TEST(Helicopter, CrashesOnTheGroundAndIsRepaired) {
  Pilot pilot("Helipad");
  const Vec3 pad = pilot.Position();
  pilot.Climb(4);
  pilot.FlyForward(4);
  // Up stays down while FlyUntil holds S, so that it meets the ground at speed. FlyUntil lets go
  // of S alone, hence the separate KeyUp afterwards.
  pilot.KeyDown(Key::Up);
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Sees("WIPED OUT"); }));
  pilot.KeyUp(Key::Up);
  EXPECT_FALSE(pilot.Whole()) << "its parts broke off";
  const std::vector<std::string> dialog = LostDialogTexts();
  EXPECT_EQ(std::ranges::count(dialog, "airplanemode_inactive"), 1) << "an aircraft brought down, not a car";
  EXPECT_EQ(std::ranges::count(dialog, ""), 0) << "no empty line where no reason is given";

  pilot.TapWhenReady("RESPAWN");
  pilot.Wait(2);
  EXPECT_TRUE(pilot.Whole());
  EXPECT_LT(Distance(Flat(pilot.Position()), Flat(pad)), 2) << "back on the pad";
  pilot.Climb(4);
  EXPECT_GT(pilot.Position().y, pad.y + 8) << "and it flies again";
}

TEST(Helicopter, ScrapesTheHangarGentlyAndIsWreckedByAHardHit) {
  Pilot pilot("Helipad");
  HeliPilot stick(pilot);
  const Vec3 hangar = FindObject("Hangar")->Position();
  pilot.Climb(1.5f);
  pilot.Wait(3);
  ASSERT_LT(pilot.Position().y, hangar.y + 9) << "low enough to meet its wall";
  ASSERT_TRUE(stick.Face(hangar));
  // A condition that also works the stick: at each asking it presses Up below a speed of 3 and
  // lets go from 3 on. At the first sparks it returns without touching the key, so Up may still be
  // down until the KeyUp after the picture.
  const auto creep = [&] {  // forward at a walking pace until the rotor touches
    if (pilot.Sparks()) return true;
    (pilot.Speed() < 3 ? pilot.KeyDown(Key::Up) : pilot.KeyUp(Key::Up));
    return false;
  };
  ASSERT_TRUE(pilot.WaitUntil(creep, 30));
  const float rotorHeight = pilot.VehicleObject()->FindChild("Rotor Collider")->Position().y;
  EXPECT_NEAR(pilot.VehicleObject()->FindChild("Sparks")->Position().y, rotorHeight, 0.5f)
      << "the sparks fly from the rotor from the first";
  pilot.Wait(0.3f);
  pilot.Shot(testing::TempDir() + "scrape.png");
  pilot.KeyUp(Key::Up);
  EXPECT_TRUE(pilot.Whole()) << "a touch only scrapes";
  EXPECT_FALSE(pilot.Sees("WIPED OUT"));
  pilot.Brake(1);
  EXPECT_TRUE(pilot.WaitUntil([&] { return !pilot.Sparks(); }, 5)) << "the grinding stops once clear";

  // Backs farther off for a run-up. Up is then held without the creep's limit, and the speed
  // gathered makes the difference between a scrape and a wreck.
  pilot.Brake(3);
  pilot.Wait(2);
  ASSERT_TRUE(pilot.FlyUntil(Key::Up, [&] { return pilot.Sees("WIPED OUT"); }));
  EXPECT_FALSE(pilot.Whole());
}

TEST(Helicopter, SeesTheGroundFarOffFromHighUp) {
  Pilot pilot("Helipad");
  // Read on the pad, before the climb changes it; the last check wants this same value back after
  // landing.
  const float nearGround = Environment::Current().hazeStart;
  const float pad = pilot.Position().y;
  ASSERT_TRUE(pilot.FlyUntil(Key::W, [&] { return pilot.Position().y > pad + 150; }));
  pilot.Wait(1);
  EXPECT_GT(Environment::Current().hazeStart, 2 * nearGround) << "the haze begins farther off";
  EXPECT_FALSE(Environment::Current().fog);
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Position().y < pad + 1 && pilot.Rests(); }));
  EXPECT_FLOAT_EQ(Environment::Current().hazeStart, nearGround) << "and as before on the ground";
}

TEST(Helicopter, FallingIntoTheSeaIsLost) {
  Pilot pilot("Helipad");
  pilot.Climb(5);
  ASSERT_TRUE(pilot.FlyUntil(Key::Up, [&] { return pilot.Position().z < kSeaFromPad; }));
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Sees("Don't fall in the water"); }));
  pilot.TapWhenReady("RESPAWN");
  pilot.Wait(2);
  EXPECT_TRUE(pilot.Whole());
}

TEST(OlderHelicopter, TakesOffFliesAndLands) {
  Pilot pilot("Helipad/Older");
  const Vec3 pad = pilot.Position();
  pilot.Climb(2);
  EXPECT_GT(pilot.Position().y, pad.y + 6);
  pilot.Wait(3);
  const Ref<SceneObject> model = pilot.VehicleObject()->FindChild("ApacheModele");
  // Starting from the infinities, the first angle read replaces both.
  float least = kInfinity, most = -kInfinity;
  for (int sample = 0; sample < 30; ++sample) {
    pilot.Wait(0.1f);
    const Vec3 angles = model->LocalEulerAngles();
    // The limits below need signed angles: a tilt of -1 read as 359 would break the limit of 3.
    for (const float angle : {Utils::Angle180(angles.x), Utils::Angle180(angles.z)}) {
      least = std::min(least, angle);
      most = std::max(most, angle);
    }
  }
  EXPECT_GT(most - least, 0.5f) << "hovering, it rocks";
  // The larger tilt to either side: extremes of -2 and 1.5 give 2.
  EXPECT_LT(std::max(most, -least), 3) << "gently";
  pilot.FlyForward(3);
  EXPECT_GT(Distance(Flat(pilot.Position()), Flat(pad)), 15);
  ASSERT_TRUE(pilot.FlyUntil(Key::S, [&] { return pilot.Rests(); }));
  pilot.Climb(2);
  EXPECT_GT(pilot.Position().y, pad.y + 6) << "and takes off again";
}

}  // namespace
}  // namespace cs
