#include "content/cars/car_model.h"
#include "content/dev/dev_scenes.h"
#include "content/dev/proving_ground.h"
#include "content/driving/effects.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/vehicle/effects.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "game/core/dev/debug_overlays.h"
#include "game/core/effects/audio_visualizers.h"
#include "game/core/effects/billboards.h"
#include "game/core/effects/material_effects.h"
#include "game/core/effects/spinners.h"
#include "game/core/effects/timed.h"
#include "game/core/loading/loading_bars.h"
#include "game/core/loading/scene_openers.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/core/player/extras/sin_rotate.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/core/player/pads/gui_pad.h"
#include "game/core/quality/manage_quality.h"
#include "game/core/world/props.h"
#include "game/frontend/promotion/vembo_handlers.h"

namespace cs::dev {
namespace {

constexpr Rect kYard{-40, -20, 80, 80};

/// Steps a tree through its mesh, its billboard and neither, a second each.
class BillboardCycle : public Component {
 public:
  Ref<BillboardOne> billboard;

  void OnFirstFrame() override {
    Every(0, 1, [this] {
      if (state == 0) billboard->SetMESH();
      if (state == 1) billboard->SetBB();
      if (state == 2) billboard->SetNO();
      state = (state + 1) % 3;
    });
  }

 private:
  int state = 0;
};

/// Feeds the fingers to a throttle lever and a joystick, and moves their pictures after them. The screen is taken as
/// the least one, 1280 by 720, for the pads count in its pixels.
class PadsOnTrial : public Component {
 public:
  Ref<GuiPadThrotle> lever;
  Ref<GuiPadXY> stick;
  Ref<SceneObject> leverPicture, knobPicture;
  float stickSide = 0;  // pixels

  void OnFirstFrame() override {
    lever->StartMe();
    stick->StartMe(stickSide);
  }

  void OnFrame() override {
    for (const Touch& touch : Input::Touches()) {
      lever->UpdateMe(touch);
      stick->UpdateMe(touch);
    }
    Show(*leverPicture, lever->MobilePadRect);
    Show(*knobPicture, stick->MobilePadRect);
  }

 private:
  static void Show(SceneObject& picture, const Rect& rect) {
    ui::Put(picture, ui::At(Align::BottomLeft, {rect.x, rect.y}, {rect.width, rect.height}));
  }
};

SceneObject& Block(SceneObject& parent, std::string name, Vec3 at, Vec3 size, Color color) {
  SceneObject& block = parent.AddChild(std::move(name), at);
  MeshBuilder mesh;
  mesh.Tint(color).Box({}, size);
  block.Add<MeshRenderer>(mesh.Build(), materials::Matte());
  return block;
}

/// A helicopter on a stand, its rotors turning, and a turntable that the pointer spins.
void AddSpinners(SceneObject& stand) {
  SceneObject& heli = Block(stand, "Helicopter", {-12, 1.5f, 20}, {1.6f, 1.4f, 4}, palette::kYellow);
  auto& rotors = heli.Add<RotateHeliMenu>();
  rotors.transform1 = Block(heli, "MainRotor", {0, 1, 0}, {0.2f, 0.05f, 7}, palette::kGraphite);
  rotors.transform2 = Block(heli, "TailRotor", {0.9f, 0.3f, -2.2f}, {0.05f, 1.6f, 0.2f}, palette::kGraphite);

  SceneObject& turntable = Block(stand, "Turntable", {0, 0.2f, 20}, {5, 0.4f, 5}, palette::kChalk);
  turntable.Add<RotateObjectAround>();

  // Three plinths, of which the middle one turns; a follower copies its heading.
  SceneObject& cars = stand.AddChild("Plinths");
  auto& show = cars.Add<RotateYMenu>();
  show.Car1 = Block(cars, "Car1", {8, 0.6f, 16}, {1.8f, 1.2f, 4}, palette::kRed);
  show.Car2 = Block(cars, "Car2", {12, 0.6f, 16}, {1.8f, 1.2f, 4}, palette::kBlue);
  show.Car3 = Block(cars, "Car3", {16, 0.6f, 16}, {1.8f, 1.2f, 4}, palette::kGreen);
  show.SetCarActive(1);
  Block(cars, "Follower", {12, 2.5f, 16}, {0.3f, 0.3f, 1.5f}, palette::kYellow).Add<Rotatewh>().wh = show.Car2;
  Block(cars, "Searchlight", {20, 1, 16}, {0.5f, 0.5f, 2}, palette::kChalk).Add<SinRotate>();

  // A fan on a post, facing the camera, whose blades turn about its own forward axis.
  SceneObject& post = Block(stand, "FanPost", {-16, 1.5f, 16}, {0.2f, 3, 0.2f}, palette::kSteel);
  SceneObject& fan = post.AddChild("Fan", {0, 1.6f, -0.2f});
  Block(fan, "BladeA", {}, {2.4f, 0.25f, 0.05f}, palette::kChalk);
  Block(fan, "BladeB", {}, {0.25f, 2.4f, 0.05f}, palette::kChalk);
  fan.Add<HeliRotateZ>().rotationSpeedInit = 240;
}

/// A tree that swaps its mesh for a billboard and back, a box that dissolves in, one that goes, and a speaker.
void AddLooks(SceneObject& stand) {
  SceneObject& tree = stand.AddChild("Tree", {-20, 0, 30});
  auto& swap = tree.Add<BillboardOne>();
  swap.theMesh = Block(tree, "Mesh", {0, 2, 0}, {2, 4, 2}, palette::kGreen);
  swap.theBB = Block(tree, "Billboard", {0, 2, 0}, {2, 4, 0.05f}, palette::kGreen);
  tree.Add<BillboardCycle>().billboard = swap;

  Block(stand, "Dissolving", {-6, 1, 30}, {2, 2, 2}, palette::kBlue).Add<DisolveMaterial>();
  Block(stand, "Passing", {-2, 1, 30}, {1, 1, 1}, palette::kRed).Add<DestroyObject>().destroyTime = 2;

  SceneObject& speaker = Block(stand, "Speaker", {4, 1, 30}, {1.5f, 2, 1.5f}, palette::kGraphite);
  AudioSource& beat = speaker.Add<AudioSource>();
  beat.clip = sounds::EngineIdle(sounds::Voice::Four);
  beat.volume = 0.3f;
  beat.loop = true;
  beat.playOnEnable = true;
  speaker.Add<AudioVisualizer>();

  SceneObject& water = Block(stand, "Refraction", {10, 0.05f, 30}, {6, 0.05f, 6}, palette::kBlue);
  water.Add<Red_UVScroller_refr>().speedX = 0.1f;
}

/// A roadside hoarding that would carry the publisher's banner, and shows its own poster until one comes.
void AddHoarding(SceneObject& stand) {
  SceneObject& board = stand.AddChild("Hoarding", {-30, 4, 30});
  const TexturePtr poster = Texture::Painted(256, 128, [] {
    return Painter(256, 128, palette::kBlue).Text("YOUR AD HERE", {128, 64}, 30, kWhite).Take();
  });
  board.Add<MeshRenderer>(MeshBuilder().Panel({}, {8, 4}, -kForward).Build(),
                          MakeMaterial(Shaders::kLit, kWhite, poster));
  board.Add<Vembo_Handler>();
}

/// A light bar and siren, switched by a button.
GyroManage& AddPoliceCar(SceneObject& stand) {
  SceneObject& car = stand.AddChild("PoliceCar", {20, 0, 30});
  cars::BuildTrafficModel(car, cars::Kind::Police, palette::kChalk);
  Gyrophare& bar = AddLightBar(car, cars::LayoutOf(cars::Kind::Police));
  car.Add<AudioSource>().loop = true;
  auto& siren = car.Add<Siren>();
  siren.a = sounds::Sirens();
  auto& manage = car.Add<GyroManage>();
  manage.gyro1 = bar;
  manage.audioSiren = siren;
  return manage;
}

/// The loading pieces of the boot screens, each with the button that moves it on.
void AddLoadingPanels(SceneObject& canvas, GyroManage& lights) {
  SceneObject& column = ui::Column(canvas, "Loading", ui::At(Align::Right, {ui::kMargin, 0}, {300, 420}), 8);
  auto& slider = ui::SliderBar(column, "Loadingbar1", ui::Sized(300, 24));
  column.Add<Loadingbar1>().loadingImage = slider;

  SceneObject& panel = ui::Panel(column, "LoadingPanel", ui::Sized(300, 120));
  ui::Label(panel, "Loading", ui::Fill(8));
  auto& closer = column.Add<LoadingOffwithbtn>();
  closer.Loading = panel;
  closer.Loadingbtn =
      ui::Button(column, "Continue", ui::Sized(300, 44)).OnClick(closer, &LoadingOffwithbtn::ContinueBtn).object;

  SceneObject& screen = ui::Panel(column, "Ready", ui::Sized(300, 44));
  ui::Label(screen, "Ready", ui::Fill(4));
  screen.SetActive(false);
  // The bar hides itself once it is full, and the panel takes its place.
  UiImage& fakeBar = ui::Bar(column, "FakeBar", ui::Sized(300, 16));
  auto& fake = fakeBar.Object().Parent()->Add<FakeLoadingScreen>();
  fake.filBar = fakeBar;
  fake.Screen = screen;

  SceneObject& cut = ui::Panel(column, "CutScene", ui::Sized(300, 44));
  ui::Label(cut, "Cut scene", ui::Fill(4));
  auto& skip = column.Add<EnbaleScne>();
  skip.cutScene = cut;
  skip.LoadingPanel = panel;
  ui::Button(column, "Skip", ui::Sized(300, 44)).OnClick(skip, &EnbaleScne::SkipScene);
  ui::Button(column, "Siren", ui::Sized(300, 44)).OnClick([&lights] { lights.SetGyro(); });
}

/// A throttle lever in the lower left corner and a joystick in the lower right.
void AddPads(SceneObject& canvas) {
  constexpr float kSide = 240, kMargin = 40;  // pixels
  SceneObject& pads = ui::Node(canvas, "Pads", ui::Fill());
  auto& trial = pads.Add<PadsOnTrial>();

  const Rect slot{kMargin, kMargin, kSide / 3, kSide};
  ui::Panel(pads, "ThrottleSlot", ui::At(Align::BottomLeft, {slot.x, slot.y}, {slot.width, slot.height}), ui::kGlass);
  auto& lever = pads.AddChild("Throttle").Add<GuiPadThrotle>();
  lever.VirtualTouchRect = slot;
  lever.PositionY0 = slot.y + 0.1f * kSide;
  lever.SizeYTop = 0.8f * kSide;
  lever.SizeYBot = 0.1f * kSide;
  lever.MobilePadRect = {slot.x, 0, slot.width, 0.12f * kSide};
  trial.lever = lever;
  trial.leverPicture = ui::Panel(pads, "Lever", ui::Fill(), ui::kAccent);

  const Rect zone{1280 / 2, kMargin, kSide, kSide};  // clear of the loading column on the right
  ui::Picture(pads, "StickZone", ui::At(Align::BottomLeft, {zone.x, zone.y}, {zone.width, zone.height}),
              ui::DiscSprite(), ui::kGlass);
  auto& stick = pads.AddChild("Stick").Add<GuiPadXY>();
  stick.myGui = zone;
  trial.stick = stick;
  trial.stickSide = kSide;
  trial.knobPicture = ui::Picture(pads, "Knob", ui::Fill(), ui::DiscSprite(), ui::kAccent).Object();
}

/// A bar that fills, then goes to the menu: the slow way out.
void AddWayOut(SceneObject& canvas) {
  SceneObject& leaving = ui::Panel(canvas, "Leaving", ui::At(Align::Top, {0, 120}, {420, 90}));
  ui::Label(leaving, "Leaving for the menu", ui::Strip(Align::Top, 40, 8));
  auto& bar = leaving.Add<FakeLoadingScene>();
  bar.filBar = ui::Bar(leaving, "Bar", ui::At(Align::Bottom, {0, 14}, {380, 16}));
  bar.sceneName = "MainMenu";
  leaving.SetActive(false);
  ui::Button(canvas, "Leave", ui::At(Align::TopRight, Vec2(ui::kMargin), {200, 52})).Shows(leaving);
}

/// Menu buttons that dance to the speaker, and the way back.
void AddMenu(SceneObject& canvas) {
  SceneObject& row = ui::Row(canvas, "Menu", ui::At(Align::TopLeft, Vec2(ui::kMargin), {480, 52}));
  auto& back = row.Add<BackToMenu>();
  ui::Button(row, "Standard", ui::Sized(150, 52)).OnClick(back, &BackToMenu::ToStandard);
  ui::Button(row, "Racer", ui::Sized(150, 52)).OnClick(back, &BackToMenu::ToRacer);
  auto& leave = row.Add<DebugLoadingTime>();
  ui::Button(row, "Menu", ui::Sized(150, 52), ui::Look::Primary).OnClick(leave, &DebugLoadingTime::OnClick);
  AudioSource& music = row.Add<AudioSource>();
  music.clip = sounds::EngineIdle(sounds::Voice::Four);
  music.loop = true;
  music.volume = 0;
  music.playOnEnable = true;
  row.Add<AudioVisualizerUI>();
}

void BuildBench() {
  SceneObject& ground = BuildProvingGround(kYard);
  SceneObject& stand = SceneObject::Create("Bench");
  AddSpinners(stand);
  AddLooks(stand);
  AddHoarding(stand);
  GyroManage& lights = AddPoliceCar(stand);

  // The quality pieces: culling by layer, and details that go on a small screen.
  SceneObject& camera = SceneObject::Create("Main Camera", {0, 8, -6}).SetTag("MainCamera");
  camera.Add<Camera>().fieldOfView = 60;
  camera.SetRotation(Euler(20, 0, 0));
  camera.Add<CameraCulling>();
  // A mist that lies on the yard, and a haze whose colour runs from warm below to cool above.
  auto& mist = camera.Add<VerticalFog>();
  mist.material = MakeMaterial("Ground Mist");
  mist.intensity = 1.2f;  // metres
  camera.Add<MultiColorFog>().material = MakeMaterial("Coloured Haze");
  SceneObject& details = SceneObject::Create("Details");
  details.Add<DetailShow>().allGameObject = {Block(ground, "Pebbles", {-4, 0.1f, 10}, Vec3(0.2f), palette::kGraphite)};

  // The settings that outlive a scene, as the game's own would.
  SceneObject::Create("Keeper").Add<DontDestroy>();

  SceneObject& canvas = ui::Canvas("BenchCanvas", ui::kOrderControls);
  AddLoadingPanels(canvas, lights);
  AddMenu(canvas);
  AddPads(canvas);
  AddWayOut(canvas);
}

}  // namespace

void RegisterBench() {
  Shaders::RegisterEffect("Ground Mist", R"(
uniform float _IntersectionThresholdMax;
vec4 Effect(vec2 uv) {
  vec4 frame = Frame(uv);
  float mist = 0.3 * clamp(1.0 - WorldPosition(uv).y / max(_IntersectionThresholdMax, 0.01), 0.0, 1.0);
  return vec4(mix(frame.rgb, vec3(0.86, 0.89, 0.93), mist), 1.0);
}
)");
  Shaders::RegisterEffect("Coloured Haze", R"(
vec4 Effect(vec2 uv) {
  vec4 frame = Frame(uv);
  vec3 tint = mix(vec3(1.0, 0.72, 0.5), vec3(0.55, 0.7, 1.0), uv.y);
  return vec4(mix(frame.rgb, tint, 0.35 * clamp(Depth(uv) / 150.0, 0.0, 1.0)), 1.0);
}
)");
  Scenes::Register({.name = "DevTools/Bench", .build = BuildBench});
}

}  // namespace cs::dev
