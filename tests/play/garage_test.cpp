/*
 * Works the showroom through taps, drags and the back key, and checks the result in several
 * places: the balance, the stored settings, the saved picture and the textures and meshes on the
 * cars. Painting is judged by counting pixels near a colour, so the exact shape of a stroke does
 * not matter. Where a test needs coins or a damaged file, its setup puts them in place before the
 * game starts.
 */
#include "content/adverts/publisher.h"
#include "content/cars/customisation.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/frontend/showroom/cam_garage.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

// Points of the screen, at 1280 by 720, that the paint view shows the first car's body under.
constexpr Vec2 kBonnetFrom{620, 330}, kBonnetTo{820, 360};
constexpr Vec2 kDoorFrom{560, 260}, kDoorTo{700, 250};
constexpr Vec2 kRedOfTheWheel{54, 157};

// The colour that the brush has before one is picked: the first stroke is drawn without touching
// the wheel.
const Color32 kBrushBlue = Color{75 / 255.f, 150 / 255.f, 1, 1};

// Each channel may be off by up to 39, because the saved picture is a JPEG and does not keep
// colours exactly. For a red of 75 that accepts 36 to 114.
int CountNear(const Image& image, Color32 colour, int tolerance = 40) {
  return int(std::ranges::count_if(image.pixels, [&](Color32 pixel) {
    return std::abs(pixel.r - colour.r) < tolerance && std::abs(pixel.g - colour.g) < tolerance &&
           std::abs(pixel.b - colour.b) < tolerance;
  }));
}

// Going by the darkest channel keeps strong colours out: 200, 180, 175 counts, but 255, 255, 120
// does not.
int CountPale(const Image& image) {
  return int(std::ranges::count_if(image.pixels, [](Color32 pixel) {
    return std::min({pixel.r, pixel.g, pixel.b}) > 170;
  }));
}

int CountRed(const Image& image) {
  return int(
      std::ranges::count_if(image.pixels, [](Color32 pixel) { return pixel.r > 200 && pixel.g < 50 && pixel.b < 50; }));
}

// Looked up on each call, so it is the car on show now, also after a restart.
CarInfo& ShownCar() { return FindOfType<CamGarage>()->CurrentCar(); }

TEST(Garage, APaintJobOnTheBodyIsSavedAndSeenAgainAfterARestart) {
  Player player("Garage");
  player.TapWhenReady("Paint");
  player.Wait(1.5f);
  player.Drag(kBonnetFrom, kBonnetTo, 0.5f);
  player.TapAt(kRedOfTheWheel);
  player.Drag(kDoorFrom, kDoorTo, 0.5f);
  // Takes back the red stroke on the door, the last one made; the blue one on the bonnet stays.
  player.Tap("Undo");

  player.Tap("ToolRight");
  EXPECT_TRUE(player.Sees("Decals"));
  player.TapWhenReady("Decal");
  player.Wait(0.2f);  // the tool change has just baked the strokes
  // Halfway along the blue stroke, at 720, 345, so the decal lands on the bonnet too.
  player.TapAt((kBonnetFrom + kBonnetTo) * 0.5f);
  player.Tap("ToolRight");
  player.Tap("Undo");
  EXPECT_TRUE(player.Sees("Effect")) << "a change of tool bakes the decal, which undo leaves";
  player.Tap("GOLD");
  player.Tap("Save");
  player.Wait(1.5f);
  EXPECT_TRUE(player.Sees("SHOWROOM"));

  ASSERT_TRUE(SettingsStore::Settle()) << "the saves are written behind the frames";
  const std::filesystem::path file = player.DataFolder() / "car1.jpg";
  const std::optional<Image> saved = Image::Decode(Files::Read(file).value_or(""));
  ASSERT_TRUE(saved) << "no picture at " << file;
  // The factory picture may hold red and pale pixels of its own, so the saved one is compared with
  // its counts, not with zero.
  const Image& factory = ShownCar().MainTexture->MainTexture()->Pixels();
  EXPECT_GT(CountNear(*saved, kBrushBlue), 100) << "the brush stroke";
  EXPECT_EQ(CountRed(*saved), CountRed(factory)) << "the red stroke was undone";
  EXPECT_GT(CountPale(*saved), CountPale(factory) + 500) << "the white stripes";

  player.Restart();
  player.Wait(1);
  // This reads the texture on the car's body, where the check above read the file: the picture
  // must be loaded and put on, not only written.
  const Image& shown = ShownCar().BodyMaterial().MainTexture()->Pixels();
  EXPECT_GT(CountNear(shown, kBrushBlue), 100);
  EXPECT_TRUE(player.Sees("SHOWROOM"));
  EXPECT_EQ(Config::RENDERER, 4) << "the gold reflection";
}

TEST(Garage, TheMenuShowsTheShowroomCarWithItsTyresAndPaint) {
  // The setup runs before every start, restarts included. The exchange gives true once and false
  // from then on, so the coins are stored a single time; the lambda is mutable because it changes
  // its own flag.
  Player player("Garage", {.setUp = [first = true]() mutable {
                  if (std::exchange(first, false)) SettingsStore::SetInt("coins", 150);
                }});
  player.TapWhenReady("Tyres");
  player.TapWhenReady("Tire2");
  player.Tap("Unlock");
  player.Tap("Done");
  player.TapWhenReady("Paint");
  player.Wait(1.5f);
  player.Drag(kBonnetFrom, kBonnetTo, 0.5f);
  player.Tap("Save");
  player.Wait(1.5f);
  player.Press(kBackKey);

  ReachHomeScreen(player);
  // The menu has a car of its own on the stand, so the tyres and paint must reach it from what the
  // showroom stored.
  const Ref<CarMenu> stand = FindOfType<CarMenu>();
  ASSERT_TRUE(stand && stand->carInfo);
  EXPECT_EQ(stand->carInfo->ID, "car1");
  for (const Ref<SceneObject>& wheel : stand->carInfo->wheels) {
    // Tire2 was bought above, so each wheel must carry the rim mesh of number 2.
    EXPECT_EQ(wheel->GetInChildren<MeshRenderer>()->mesh, cars::RimMesh(2));
  }
  EXPECT_GT(CountNear(stand->carInfo->BodyMaterial().MainTexture()->Pixels(), kBrushBlue), 100);
}

TEST(Garage, TheCoinsViewPaysForOneAdvertAndRatesTheGameUnderItsOwnName) {
  Player player("Garage", {.setUp = [] { Publisher::Get().gamePagePrefix = "https://store.example/game/"; }});
  player.TapWhenReady("Coins");
  player.TapWhenReady("WatchAdvert");
  player.Wait(1.5f);
  EXPECT_EQ(player.Balance(), 1000);
  // The badge groups the digits with a space, so the text looked for differs from the plain
  // number.
  EXPECT_TRUE(player.Sees("1 000")) << "the coin badge";
  EXPECT_FALSE(player.CanTap("WatchAdvert")) << "the offer has been taken";

  player.Tap("RateGame");
  // The link is the prefix from the setup followed by the game's own identifier.
  EXPECT_EQ(player.OpenedLinks(), std::vector<std::string>{"https://store.example/game/org.countersteer.game"});
}

TEST(Garage, ABrokenPaintJobLeavesTheFactoryPaint) {
  // Written under the name that a paint job of the first car is saved by, so the game finds a file
  // there that cannot be decoded.
  Player player("Garage", {.setUp = [] { Files::Replace(Files::DataPath("car1.jpg"), "not a picture"); }});
  player.Wait(1);
  EXPECT_EQ(ShownCar().BodyMaterial().MainTexture(), ShownCar().MainTexture->MainTexture());
}

TEST(Garage, TyresAndSmokeAreBoughtWithCoinsAndKept) {
  // Coins saved from earlier evenings, stored before the first start only.
  Player player("Garage", {.setUp = [first = true]() mutable {
                  if (std::exchange(first, false)) SettingsStore::SetInt("coins", 800);
                }});
  player.TapWhenReady("Tyres");
  player.TapWhenReady("Tire6");
  player.Tap("Unlock");
  EXPECT_TRUE(player.Sees("You have not enough Coins"));
  // A refused purchase must leave the balance untouched.
  EXPECT_EQ(player.Balance(), 800);

  player.Tap("Tire4");
  player.Tap("Unlock");
  EXPECT_TRUE(player.Sees("Tire unlocked !"));
  // The tyre costs 500, which leaves exactly the 300 that the smoke colour costs next.
  EXPECT_EQ(player.Balance(), 300);
  EXPECT_FALSE(player.CanTap("Unlock"));

  player.Tap("Done");
  player.TapWhenReady("Smoke");
  player.TapWhenReady("Smoke2");
  player.Tap("Unlock");
  EXPECT_TRUE(player.Sees("Smoke color unlocked !"));
  EXPECT_EQ(player.Balance(), 0) << "a balance of exactly the price is enough";
  // Tried with no coins left. The refused colour must not be kept, so after the restart the colour
  // of Smoke2 is expected.
  player.Tap("Smoke3");
  player.Tap("Unlock");
  EXPECT_TRUE(player.Sees("You have not enough Coins"));

  player.Restart();
  EXPECT_EQ(player.Balance(), 0);
  EXPECT_EQ(Config::TIRE, 4);
  // The number is checked both in the running configuration and in the store it comes back from.
  EXPECT_EQ(SettingsStore::GetInt("tire"), 4);
  EXPECT_NEAR(Config::COLORSMOKE.r, 1, 0.01f);
  EXPECT_NEAR(Config::COLORSMOKE.g, 0x8a / 255.f, 0.01f);
  player.TapWhenReady("Tyres");
  player.TapWhenReady("Tire4");
  EXPECT_FALSE(player.Sees("500")) << "an owned tyre shows no price";
  EXPECT_FALSE(player.CanTap("Unlock"));
}

TEST(Garage, EveryViewIsLeftByTapsAndByTheBackKeyAndLocksHold) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  player.Tap("Showroom");
  ASSERT_TRUE(player.WaitForScene("Garage"));
  EXPECT_TRUE(SettingsStore::Has("secfirstlaunch"));
  // Each view is opened twice, to be left once by the back key and once by the button; both must
  // lead to the showroom, not out of the scene.
  for (const char* view : {"Tyres", "Smoke", "Paint", "Coins"}) {
    player.TapWhenReady(view);
    player.Wait(1);
    player.Press(kBackKey);
    EXPECT_TRUE(player.WaitToSee("SHOWROOM")) << view;
    player.TapWhenReady(view);
    player.Wait(1);
    player.Tap("Back");
    EXPECT_TRUE(player.WaitToSee("SHOWROOM")) << view;
  }

  player.TapWhenReady("NextCar");
  player.TapWhenReady("UnlockCar");
  EXPECT_TRUE(player.Sees("You have not enough Coins"));
  EXPECT_FALSE(player.CanTap("Paint")) << "a locked car is not customised";
  // The second car is on show already, so seven more taps, for 2 to 8, bring up the ninth.
  for (int car = 2; car < 9; ++car) {
    player.Wait(0.3f);  // a tap while the cars slide is not taken
    player.Tap("NextCar");
  }
  // Three days are 72 hours, and the seconds played so far bring the display down to 71h 59m. The
  // text moves on after a minute, so long steps added before this could make the check miss it.
  EXPECT_TRUE(player.WaitToSee("71h 59m")) << "the ninth car waits three days from the first launch";
  player.Wait(2);
  // The ninth car is on show, yet the stored choice is still the first.
  EXPECT_EQ(SettingsStore::GetInt("car"), 1) << "only an unlocked car is stored";

  // With no view open, the same key leaves the showroom for the menu.
  player.Press(kBackKey);
  EXPECT_TRUE(player.WaitForScene("MainMenu"));
}

}  // namespace
}  // namespace cs
