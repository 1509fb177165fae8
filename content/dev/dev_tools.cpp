/*
 * Registers two developer scenes and builds them. One takes the ordinary driving scene and lays
 * debug overlays over it, with a column of buttons that switches between them through a shared
 * picker. The other is a walled yard with a car that runs on plain wheel colliders, a wall and a
 * ramp in its path, and a camera behind it. The overlays look up objects of the driving scene by
 * name, so that scene has to be built first.
 */
#include "content/cars/car_model.h"
#include "content/dev/dev_scenes.h"
#include "content/dev/proving_ground.h"
#include "content/driving/driving_scene.h"
#include "content/driving/effects.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/vehicle/surfaces.h"
#include "content/vehicle/wheel_model.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/dev/car_control.h"
#include "game/core/dev/debug_overlays.h"
#include "game/core/dev/followers.h"
#include "game/core/dev/generate_map.h"
#include "game/core/dev/placeholders.h"
#include "game/core/layers.h"
#include "game/core/player/hud/speed.h"

namespace cs::dev {
namespace {

constexpr int kTestCarKind = 3;
constexpr float kTestCarMass = 1200;  // kg
constexpr float kWheelRadius = 0.34f;

/// Shows one overlay at a time: they all draw their buttons down the middle of the screen.
class OverlayPicker : public Component {
 public:
  // Filled by AddOverlays in the order of the buttons; each button keeps its index into this list.
  std::vector<Ref<SceneObject>> overlays;

  // Switches the chosen overlay on and the others off in one pass. An index beyond the end matches
  // none of them and so hides them all.
  void Show(std::size_t index) {
    for (std::size_t i = 0; i < overlays.size(); ++i) overlays[i]->SetActive(i == index);
  }
};

/// A few loose boxes by the start, for the overlay's "Rigidbody" switch.
SceneObject& AddRigidbodies(Pose near) {
  SceneObject& group = SceneObject::Create("Rigidbodies");
  MeshBuilder crate;
  crate.Tint(palette::kWood).Box({}, Vec3(1));
  // The six crates share this one mesh.
  const MeshPtr mesh = crate.Build();
  for (int i = 0; i < 6; ++i) {
    // Three columns and two layers, offset in the start's own frame. Crate 4 is in column 1 of
    // layer 1, so it lies 7.2 to the right, 1.55 up and 14 ahead. The steps of 1.2 and 1.05 leave
    // gaps between the unit boxes, so they don't start out overlapping.
    const Vec3 at = near.position + near.rotation * Vec3(6 + float(i % 3) * 1.2f, 0.5f + float(i / 3) * 1.05f, 14);
    SceneObject& box = group.AddChild("Crate", at);
    box.Add<MeshRenderer>(mesh, materials::Matte());
    box.Add<BoxCollider>(Vec3(1));
    box.Add<Body>().mass = 20;
  }
  return group;
}

SceneObject& AddOverlay(SceneObject& parent, std::string name) { return parent.AddChild(std::move(name)); }

/// The overlays of the open world, each under its own switch.
void AddOverlays(SceneObject& rigidbodies) {
  SceneObject& tools = SceneObject::Create("DevTools");
  auto& picker = tools.Add<OverlayPicker>();

  // Read through a few lines below for its material, so the terrain must already exist.
  const Ref<Terrain> terrain = FindOn<Terrain>("Terrain");
  auto& game = AddOverlay(tools, "Game").Add<DebugGame>();
  game.allRigidbodies = rigidbodies;
  game.myGui = FindObject("AllControl");
  game.mat1 = terrain->material;
  game.mat2 = materials::Matte();
  AddOverlay(tools, "Mission").Add<DebugMission>();
  auto& looks = AddOverlay(tools, "Material").Add<DebugMaterial>();
  looks.t = terrain;
  looks.water = FindObject("Water");
  // Takes the first mesh found under the scenery as the sample building, which needs at least one
  // to be there.
  looks.building = FindObject("Scenery")->GetAllInChildren<MeshRenderer>().front()->Object();
  AddOverlay(tools, "Smoke").Add<DebugSmoke>();
  AddOverlay(tools, "Map").Add<GenerateMap>();
  // These sit on the parent itself and not on a child, so the picker doesn't switch them.
  tools.Add<DebugCar>();
  tools.Add<TestCompression>();
  tools.Add<BreakePoint>();
  tools.Add<CreateBB>().objectToRender = FindObject("Player");
  // Collects the children made above and turns them off, so that the scene opens with no overlay
  // showing. A new overlay has to be added before this loop to get a button.
  for (SceneObject* overlay : tools.Children()) {
    overlay->SetActive(false);
    picker.overlays.emplace_back(*overlay);
  }

  SceneObject& canvas = ui::Canvas("DevToolsCanvas", ui::kOrderControls + 1);
  // The height fits seven buttons, five overlays with Hide and Menu: 7 * 44 + 6 * 6 = 344. Another
  // overlay needs 50 more.
  SceneObject& column = ui::Column(canvas, "Overlays", ui::At(Align::Left, {ui::kMargin, -10}, {150, 344}), 6);
  for (std::size_t i = 0; i < picker.overlays.size(); ++i) {
    // The index is copied because the loop variable is gone by the time of a click. The picker is
    // a component, so it outlives this function.
    ui::Button(column, picker.overlays[i]->Name(), ui::Sized(150, 44), ui::Look::Glass).OnClick([&picker, i] {
      picker.Show(i);
    });
  }
  // No overlay has this index, so Show turns each of them off.
  ui::Button(column, "Hide", ui::Sized(150, 44), ui::Look::Glass).OnClick([&picker] { picker.Show(SIZE_MAX); });
  auto& back = tools.Add<DebugLoadingTime>();
  ui::Button(column, "Menu", ui::Sized(150, 44), ui::Look::Primary).OnClick(back, &DebugLoadingTime::OnClick);
}

void BuildOpenWorldTools() {
  BuildDrivingScene({});
  AddOverlays(AddRigidbodies(world::Island().start));
}

// The collider becomes a child of the car, 0.1 above the visible wheel, which is half the
// suspension distance. The visible wheel gets a WheelModel that refers back to the collider.
Ref<WheelCollider> AddWheel(SceneObject& car, const cars::CarModel& model, int index, Vec3 at) {
  SceneObject& collider = car.AddChild(model.wheels[index]->Name() + " Collider", at + kUp * 0.1f);
  auto& wheel = collider.Add<WheelCollider>();
  wheel.radius = kWheelRadius;
  wheel.suspensionDistance = 0.2f;
  model.wheels[index]->Add<WheelModel>().wheel = wheel;
  return wheel;
}

/// The stand-alone car: engine wheels and nothing of the game's car.
SceneObject& AddTestCar() {
  SceneObject& car = SceneObject::Create("Player", {0, 0.4f, 0}).SetTag("Player").SetLayer(Layer::Player);
  const cars::CarModel model = cars::BuildCarModel(car, {.kind = cars::Kind(kTestCarKind)});
  const Bounds bounds = model.body->mesh->bounds;
  // Lower than the body and raised, to keep its underside off the ground. For a body 1 high it
  // reaches from 0.15 below the centre to 0.45 above, where the body itself goes down to 0.5
  // below.
  car.Add<BoxCollider>(bounds.Size() * Vec3(1, 0.6f, 1), bounds.Center() + kUp * 0.15f);
  auto& body = car.Add<Body>();
  body.mass = kTestCarMass;
  car.Add<Speed>().thisRigidbody = body;  // its forward speed, signed, in the top left corner

  auto& control = car.Add<CarControl>();
  std::array<Ref<WheelCollider>, 4> wheels;
  for (int i = 0; i < 4; ++i) wheels[i] = AddWheel(car, model, i, model.wheels[i]->LocalPosition());
  // The control takes both front wheels but a single rear one; the fourth wheel still has its
  // collider and carries the car.
  control.frontLeftWheel = wheels[0];
  control.frontRightWheel = wheels[1];
  control.rearWheel = wheels[2];
  control.showSpeed = true;
  // The return type is spelled out because a plain lambda would return a copy of the source
  // instead of a reference to the one on the car.
  const auto loop = [&car](AudioClipPtr clip) -> AudioSource& {
    AudioSource& source = AddChildSound(car, std::move(clip));
    source.loop = true;
    return source;
  };
  AudioSource& engine = loop(sounds::EngineOn(sounds::Voice::Four));
  engine.playOnEnable = true;
  control.engineSound = engine;
  control.slipSound = loop(sounds::SkidAsphalt());
  return car;
}

void BuildTestCarYard() {
  // X runs from -150 to 150 and Z from -150 to 450, so the car at the origin meets the ramp at 120
  // and the wall at 200.
  constexpr Rect kYard{-150, -150, 300, 600};
  SceneObject& ground = BuildProvingGround(kYard);
  AddWall(ground, "Wall", {-20, 0, 200}, {20, 0, 200});
  AddSlope(ground, "Ramp", {0, 0, 120}, 8, 14, 10);
  AddTestCar();

  SceneObject& camera = SceneObject::Create("Main Camera", {0, 3, -7}).SetTag("MainCamera");
  camera.Add<Camera>().fieldOfView = 60;
  camera.Add<CarSmoothFollow>();

  // A signpost that keeps facing the camera.
  SceneObject& sign = SceneObject::Create("Sign", {8, 2.5f, 30});
  // The board's centre is 2.5 up. The post reaches from 2.5 below that, which is the ground, to
  // 0.7 below, just inside the board's lower edge at 0.75.
  MeshBuilder board;
  board.Tint(palette::kYellow)
      .Box({}, {3, 1.5f, 0.1f})
      .Tint(palette::kGraphite)
      .Box({0, -1.6f, 0}, {0.15f, 1.8f, 0.15f});
  sign.Add<MeshRenderer>(board.Build(), materials::Matte());
  sign.Add<CameraFollow>();

  SceneObject& canvas = ui::Canvas("DevToolsCanvas", ui::kOrderControls);
  auto& back = canvas.Add<DebugLoadingTime>();
  ui::Button(canvas, "Menu", ui::At(Align::TopRight, Vec2(ui::kMargin), {150, 52}), ui::Look::Primary)
      .OnClick(back, &DebugLoadingTime::OnClick);
}

}  // namespace

void RegisterDevTools() {
  Scenes::Register({.name = "DevTools", .build = BuildOpenWorldTools, .prepare = world::PrepareIsland});
  Scenes::Register({.name = "DevTools/TestCar", .build = BuildTestCarYard});
}

}  // namespace cs::dev
