/*
 * Builds three scenes: a splash, a loading screen and the first choice of graphics. Each stages
 * drifting cars behind a canvas; the last two share the chase camera and a loading screen that
 * leads to the main menu. Cameras and veil are set by callbacks on each frame, which compute from
 * the scene clock or the car's position instead of adding up steps. RegisterBootScenes only hands
 * the builders over and builds nothing itself.
 */
#include "content/boot/boot_scenes.h"

#include "content/boot/doughnuts.h"
#include "content/cars/customisation.h"
#include "content/content.h"
#include "content/menu/branding.h"
#include "content/menu/lookout.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/loading/boot_screens.h"
#include "game/core/scene_index.h"

namespace cs {
namespace {

// Both the camera's glide and the closing veil end on this, so they stay in step.
constexpr float kSplashSeconds = 8;
constexpr float kFadeSeconds = 0.5f;

/// Covers the canvas with a dark veil that lifts as the scene starts and, if it has an end, falls again before it.
void AddVeil(SceneObject& canvas, float sceneSeconds = kInfinity) {
  UiImage& veil = ui::Picture(canvas, "Veil", ui::Fill(), {}, ui::kInk);
  ui::EachFrame(veil.Object(), [&veil, sceneSeconds] {
    // The edges are reversed, so nearness to either end of the scene means dark: 0 s gives 1, 0.25
    // s gives 0.5, and from 0.5 s on the view is clear. In a scene of 8 seconds, 7.75 s gives 0.5
    // again. With an infinite length only the lifting remains.
    veil.alpha = SmoothStep(kFadeSeconds, 0, std::min(Clock::SceneTime(), sceneSeconds - Clock::SceneTime()));
  });
}

/// Two cars in tandem, from a camera that sinks towards them.
void StageSplash() {
  using cars::PaintName;
  BuildLookout();
  // This car and the next start 180 degrees apart and circle at one speed, so they stay opposite
  // each other.
  AddDoughnutCar(
      {.kind = cars::Kind::Coupe, .paint = int(PaintName::Orange), .spoiler = int(cars::SpoilerName::TrackWing)}, 40);
  AddDoughnutCar({.kind = cars::Kind::Muscle, .paint = int(PaintName::Teal)}, 220);
  SceneObject& camera = AddLookoutCamera(42);
  ui::EachFrame(camera, [&camera] {
    // Starting the ramp at -2 has the camera already moving when the scene opens: 0 s is a fifth
    // of the way along, where progress is about 0.10. It comes to rest at 8 s.
    const float progress = SmoothStep(-2, kSplashSeconds, Clock::SceneTime());
    camera.SetPosition(Euler(0, Lerp(14, -6, progress), 0) * Lerp(Vec3(0, 3.4f, -17), Vec3(0, 1.5f, -13), progress));
    camera.LookAt({0, 1.9f, 0});
  });
}

/// One car, followed from the pad's edge.
void StageChase(const cars::CarLook& look) {
  BuildLookout();
  SceneObject& car = AddDoughnutCar(look, 110);
  SceneObject& camera = AddLookoutCamera(34);
  camera.SetPosition({0, 1.5f, -13.5f});
  // Aiming at 0.7 of the car's offset lets it swing across the picture: with the car at x 5.2, the
  // camera looks at x 3.64.
  ui::EachFrame(camera, [&camera, &car] { camera.LookAt(car.Position() * 0.7f + Vec3(0, 0.9f, 0)); });
}

void BuildBoot() {
  AddSaveOwner();
  StageSplash();
  SceneObject& canvas = ui::Canvas("Splash");
  canvas.Add<SplashPanel>();
  ui::Picture(canvas, "Shade", ui::Strip(Align::Top, 420), ui::FadeSprite(Align::Top), Rgb(0x15123a, 0.6f));
  ui::SlideIn(AddLogo(canvas, Align::Top, {0, 64}, 900), {-260, 0}, 0.7f);
  const ui::Place underLogo = ui::At(Align::Top, {0, 228}, {890, 40});
  UiText& motto = ui::Label(canvas, "OPEN-WORLD DRIFTING", underLogo, ui::kHeading.Sized(34).Right().Shadowed());
  ui::SlideIn(motto.Object(), {160, 0}, 1.3f);
  AddVeil(canvas, kSplashSeconds);
}

Loading& AddLoadingScreen(SceneObject& screen) {
  AddLogo(screen, Align::TopLeft, {64, 44}, 420);
  auto& loading = screen.Add<Loading>();
  loading.loadingImage = AddLoadingStrip(screen).bar;
  loading.SceneIndex = SceneIndex::kMainMenu;
  return loading;
}

void BuildLoading() {
  StageChase({.kind = cars::Kind::Gt, .paint = int(cars::PaintName::Red)});
  SceneObject& canvas = ui::Canvas("LoadingScreen");
  AddLoadingScreen(canvas);
  AddVeil(canvas);
}

// A tile's texts and its setting in two separate types: `choice` is for the panel, `quality` for
// Config and the settings store.
struct GraphicsChoice {
  const char* name;
  const char* icon;
  const char* blurb;
  GraphicPanel::Choice choice;
  Config::QualityLevel quality;
};

/// Returns its marker.
SceneObject& ChoiceTile(SceneObject& row, GraphicPanel& panel, const GraphicsChoice& option) {
  // `option` is captured by value, because the callers pass a temporary that is gone before anyone
  // can tap.
  const ui::ButtonParts tile = ui::Tile(row, option.name).OnClick([&panel, option] {
    panel.SelectGraphic(option.choice);
    Config::Quality = option.quality;
    SettingsStore::SetInt("quality", option.quality);
  });
  SceneObject& marker = ui::Panel(tile.object, "Chosen", ui::Fill(), ui::kAccent.WithAlpha(0.16f));
  ui::Outline(marker, "Frame", ui::Fill(-3), ui::kAccent, 18);
  ui::Icon(marker, "check_circle", ui::At(Align::TopRight, {12, 12}, {32, 32}), ui::kAccent);
  // Normal is marked from the start. The tile does not move the marker itself; BuildFirstRun hands
  // it to the panel.
  marker.SetActive(option.quality == Config::qualityNormal);
  ui::Icon(tile.object, option.icon, ui::At(Align::Top, {0, 22}, {76, 76}));
  ui::Label(tile.object, option.name, ui::Strip(Align::Top, 44, 104), ui::kHeading.Sized(34));
  ui::Label(tile.object, option.blurb, ui::Fill(18, 150, 18, 14), ui::kBody.Sized(21).Colored(ui::kMuted)).wrap = true;
  return marker;
}

/// The bar after the choice. There is nothing to wait for, so it goes on as soon as it is full.
SceneObject& BuildWayToMenu(SceneObject& canvas) {
  SceneObject& screen = ui::Node(canvas, "LoadingScreen");
  screen.SetActive(false);
  Loading& loading = AddLoadingScreen(screen);
  loading.startFakeLoading = true;
  // Not a button but a bare object used as a signal: it starts hidden, and showing it loads the
  // menu.
  loading.ContinueBtn = screen.AddChild("Full");
  loading.ContinueBtn->SetActive(false);
  ui::WhenShown(*loading.ContinueBtn, [] { Scenes::Load(SceneIndex::kMainMenu); });
  return screen;
}

void BuildFirstRun() {
  StageChase({.kind = cars::Kind::Rally, .paint = int(cars::PaintName::Blue)});
  SceneObject& canvas = ui::Canvas("FirstRun");
  auto& panel = ui::Node(canvas, "GraphicPanel").Add<GraphicPanel>();
  panel.Loadings = BuildWayToMenu(canvas);

  ui::Card card(panel.Object(), "GRAPHICS", 900);
  card.Paragraph("Pick what suits your device. You can change it later when you pause.", ui::kBody.Colored(ui::kMuted));
  SceneObject& row = ui::EvenRow(card.Line(250), "Choices", ui::Fill(0, 8, 0, 8), 18);
  panel.LowOff = ChoiceTile(
      row, panel, {"LOW", "bolt", "The smoothest drive, with a shorter view", GraphicPanel::kLow, Config::qualityLow});
  panel.MadiumOff = ChoiceTile(
      row, panel,
      {"NORMAL", "tune", "Shadows and a long view. Right for most", GraphicPanel::kMedium, Config::qualityNormal});
  panel.HighOff =
      ChoiceTile(row, panel,
                 {"HIGH", "auto_awesome", "Every detail, for a fast device", GraphicPanel::kHigh, Config::qualityHigh});
  card.Button("CONTINUE", panel, &GraphicPanel::Btn).Named("Continue").OnKey(Key::Return);
}

}  // namespace

void RegisterBootScenes() {
  Scenes::Register({kBootScene, SceneIndex::kBoot, BuildBoot});
  Scenes::Register({"Loading", SceneIndex::kLoading, BuildLoading});
  Scenes::Register({"FirstRun", SceneIndex::kFirstRun, BuildFirstRun});
}

}  // namespace cs
