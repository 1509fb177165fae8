/*
 * Registers the garage scene and assembles it: room, camera, view anchors, tyre smoke, the paint
 * canvas, five view canvases and the bar they share. The CamGarage on the camera is the hub; the
 * builders here and in the screens write their objects into its fields, and the buttons call back
 * into it. That makes the order matter: the camera comes first, then the painter and the empty
 * canvases, then the screens that fill them.
 */
#include "content/garage/garage_scene.h"

#include "content/adverts/adverts.h"
#include "content/adverts/publisher.h"
#include "content/garage/garage_pieces.h"
#include "content/sound/sounds.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "game/core/config.h"
#include "game/core/scene_index.h"
#include "game/core/start_up.h"
#include "game/frontend/showroom/paint_menu.h"
#include "game/frontend/showroom/toast.h"

namespace cs::garage {
namespace {

constexpr float kTyreSmokeRate = 40;

// Each sound gets a child object of its own, so it can play alongside the music on the camera and
// be stopped separately.
AudioSource& Sound(SceneObject& parent, const char* name, AudioClipPtr clip, bool loop = false) {
  AudioSource& source = parent.AddChild(name).Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  return source;
}

/// Smoke that takes the colour chosen for it.
ParticleSystem& TyreSmoke(const char* name) {
  ParticleSystem& smoke = SceneObject::Create(name).Add<ParticleSystem>();
  smoke.rate = kTyreSmokeRate;
  // At 40 puffs a second living 1.8 seconds at most, about 72 are alive at once, so the cap of 80
  // does not cut the trail short. Raise it along with the rate or the lifetime.
  smoke.maxParticles = 80;
  smoke.coneAngle = 60;
  smoke.drag = 1;
  smoke.acceleration = kUp * 0.8f - kForward * 1.5f;
  smoke.lifetime = {1.2f, 1.8f};
  smoke.startSize = {0.5f, 0.8f};
  smoke.spin = {-60, 60};
  smoke.sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 3}});
  smoke.colorOverLife.alphas = {{0, 0.6f}, {1, 0}};
  // Silent at first; the frame hook in BuildGarage starts the smoke when its view opens.
  smoke.playOnEnable = false;
  return smoke;
}

SceneObject& Anchor(const char* name, Vec3 position) { return SceneObject::Create(name, position); }

CamGarage& AddCamera() {
  SceneObject& object = SceneObject::Create("Main Camera", {0, 2, -6}).SetTag("MainCamera");
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 46;
  camera.farClip = 120;
  AudioSource& music = object.Add<AudioSource>();
  music.clip = sounds::MenuMusic();
  music.loop = true;
  music.volume = 0.5f;
  CamGarage& garage = object.Add<CamGarage>();
  garage.audioViewMove = Sound(object, "ViewMove", sounds::Whoosh());
  garage.audioSkidmark = Sound(object, "Skid", sounds::SkidAsphalt(), true);
  garage.audioIAP = Sound(object, "Purchase", sounds::Purchase());
  // Set here because the coin screen reads it while being built, to decide whether its rating
  // button shows.
  garage.storePageLink = Publisher::Get().gamePagePrefix;
  return garage;
}

void AddToast() {
  SceneObject& canvas = ui::Canvas("ToastCanvas", ui::kOrderOverlay);
  // A corner radius of 30 is half the height, which gives the pill its round ends.
  SceneObject& pill = ui::Panel(canvas, "Toast", ui::At(Align::Top, {0, 104}, {420, 60}), ui::kPanel, 30);
  ui::Label(pill, "", ui::Fill(20, 0, 20, 0), ui::kStrong);
  // Added last, when the label it can write to is already there.
  pill.Add<Toast>();
}

SceneObject& ViewCanvas(const char* name) { return ui::Canvas(name, ui::kOrderMenu); }

void BuildGarage() {
  SceneObject::Create("StartUp").Add<StartUp>().FromInGame = false;
  Instantiate(Resources::LoadTemplate("ClicButton"));
  SceneObject& stand = BuildShowroom();
  CamGarage& garage = AddCamera();
  // The showroom's stand is where the chosen car model goes.
  garage.carStand = stand;

  // Close on the left rear wheel, which sits right of the list and of its unlock buttons.
  garage.CustumView_Tire = Anchor("TireView", {-3.44f, 0.78f, -1.66f});
  garage.CustumView_TireLook = Anchor("TireLook", {-1.68f, 0.45f, -0.7f});
  // From the left, the front wheel behind the list and the smoke trailing off the rear wheels to the right.
  garage.CustumView_Smoke = Anchor("SmokeView", {-4.6f, 1.3f, 1.2f});
  garage.CustumView_SmokeLook = Anchor("SmokeLook", {-1.7f, 0.7f, 0.45f});
  garage.CustumView_Buy = Anchor("BuyView", {-3.8f, 1.6f, -4.6f});
  garage.CustumView_BuyLook = Anchor("BuyLook", {1.2f, 0.5f, -1.6f});
  garage.SmokeParticles = {TyreSmoke("SmokeLeft"), TyreSmoke("SmokeRight")};
  for (const Ref<ParticleSystem>& smoke : garage.SmokeParticles) {
    // Binds the particle system itself, not the loop's reference, and hangs the hook on the
    // smoke's own object.
    ui::EachFrame(smoke->Object(), [&smoke = *smoke, &garage] {
      // Copied every frame, so a newly chosen colour shows in the next puffs without any message
      // from the menu.
      smoke.startColor = Config::COLORSMOKE;
      const bool spinning = garage.StepView == CamGarage::kViewSmoke;
      // Acts just on a change of view; otherwise Play or Stop would be called again every frame.
      if (spinning != smoke.IsPlaying()) spinning ? smoke.Play() : smoke.Stop();
    });
  }

  // The painter needs the scene camera and is needed by the paint screen, so it is made between
  // the two.
  TexturePainter& painter = BuildPaintCanvas(*garage.Get<Camera>());
  // All five canvases exist before any screen is filled, so every view field of the garage is set
  // by the time the buttons are wired.
  garage.CanvasCAR = ViewCanvas("CanvasCAR");
  garage.CanvasTIRE = ViewCanvas("CanvasTIRE");
  garage.CanvasSMOKE = ViewCanvas("CanvasSMOKE");
  garage.CanvasBUY = ViewCanvas("CanvasBUY");
  garage.CanvasPAINT = ViewCanvas("CanvasPAINT");
  BuildCarScreen(*garage.CanvasCAR, garage);
  BuildTireScreen(*garage.CanvasTIRE, garage);
  BuildSmokeScreen(*garage.CanvasSMOKE, garage);
  BuildBuyScreen(*garage.CanvasBUY, garage, BuildAdverts());
  BuildPaintScreen(*garage.CanvasPAINT, garage, painter);
  // One step below the view canvases in order, so whatever a view draws lies over the shared bar.
  BuildTopBar(ui::Canvas("GarageTop", ui::kOrderMenu - 1), garage);
  garage.FPS = ui::Label(*garage.CanvasCAR, "", ui::At(Align::Bottom, {0, 56}, {120, 24}), ui::kCaption).Object();
  ui::EachFrame(*garage.FPS, [&label = *garage.FPS->Get<UiText>()] {
    // Unscaled time keeps the figure true when the game clock is slowed: a frame of 0.02 seconds
    // reads 50.
    label.text = FormatFixed(1 / Clock::UnscaledDelta()) + " fps";
  });
  AddToast();
}

}  // namespace

}  // namespace cs::garage

namespace cs {

void RegisterGarageScene() {
  // The assets go first, since BuildGarage and the showroom load from these paths.
  garage::RegisterAssets();
  Scenes::Register({"Garage", SceneIndex::kGarage, garage::BuildGarage});
}

}  // namespace cs
