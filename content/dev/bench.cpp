#include "content/dev/dev_scenes.h"
#include "content/dev/proving_ground.h"
#include "content/driving/effects.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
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
#include "game/core/quality/manage_quality.h"
#include "game/core/world/props.h"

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

/// A light bar and siren, switched by a button.
GyroManage& AddLightBar(SceneObject& stand) {
  SceneObject& car = Block(stand, "PoliceCar", {20, 0.7f, 30}, {1.9f, 1.4f, 4.4f}, palette::kChalk);
  SceneObject& bar = car.AddChild("Gyrophare", {0, 0.85f, 0});
  auto& gyro = bar.Add<Gyrophare>();
  const auto flare = [&bar](const char* name, float x, Color color) {
    auto& one = bar.AddChild(name, {x, 0, 0}).Add<LensFlare>();
    one.color = color;
    one.brightness = 0;
    return Ref<LensFlare>(&one);
  };
  gyro.red = flare("Red", -0.4f, {1, 0.1f, 0.1f, 1});
  gyro.blue = flare("Blue", 0.4f, {0.15f, 0.35f, 1, 1});
  car.Add<AudioSource>().loop = true;
  auto& siren = car.Add<Siren>();
  siren.a = sounds::Sirens();
  auto& manage = car.Add<GyroManage>();
  manage.gyro1 = gyro;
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
  ui::Button(column, "Continue", ui::Sized(300, 44)).OnClick(closer, &LoadingOffwithbtn::ContinueBtn);

  SceneObject& screen = ui::Panel(column, "Ready", ui::Sized(300, 44));
  ui::Label(screen, "Ready", ui::Fill(4));
  screen.SetActive(false);
  auto& fake = column.Add<FakeLoadingScreen>();
  fake.filBar = ui::Bar(column, "FakeBar", ui::Sized(300, 16));
  fake.Screen = screen;

  SceneObject& cut = ui::Panel(column, "CutScene", ui::Sized(300, 44));
  ui::Label(cut, "Cut scene", ui::Fill(4));
  auto& skip = column.Add<EnbaleScne>();
  skip.cutScene = cut;
  skip.LoadingPanel = panel;
  ui::Button(column, "Skip", ui::Sized(300, 44)).OnClick(skip, &EnbaleScne::SkipScene);
  ui::Button(column, "Siren", ui::Sized(300, 44)).OnClick([&lights] { lights.SetGyro(); });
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
  GyroManage& lights = AddLightBar(stand);

  // The quality pieces: culling by layer, and details that go on a small screen.
  SceneObject& camera = SceneObject::Create("Main Camera", {0, 8, -6}).SetTag("MainCamera");
  camera.Add<Camera>().fieldOfView = 60;
  camera.SetRotation(Euler(20, 0, 0));
  camera.Add<CameraCulling>();
  SceneObject& details = SceneObject::Create("Details");
  details.Add<DetailShow>().allGameObject = {Block(ground, "Pebbles", {-4, 0.1f, 10}, Vec3(0.2f), palette::kGraphite)};

  // The settings that outlive a scene, as the game's own would.
  SceneObject::Create("Keeper").Add<DontDestroy>();

  SceneObject& canvas = ui::Canvas("BenchCanvas", ui::kOrderControls);
  AddLoadingPanels(canvas, lights);
  AddMenu(canvas);
}

}  // namespace

void RegisterBench() { Scenes::Register({.name = "DevTools/Bench", .build = BuildBench}); }

}  // namespace cs::dev
