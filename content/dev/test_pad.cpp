/*
 * Builds the test pad: a proving ground with a long runway, slopes, patches of other surfaces and
 * a walled circuit for an AI car. BuildTestPad lays out the ground first, then the player's car
 * with the camera rig, the AI car and lastly the controls on one canvas. The chosen car is kept in
 * the DataHandler: the toolbar writes it and restarts the scene, and the next build reads it to
 * make the player's car.
 */
#include "content/dev/camera_rig.h"
#include "content/dev/car_names.h"
#include "content/dev/dev_scenes.h"
#include "content/dev/proving_ground.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/ui/kit.h"
#include "content/vehicle/drivable_car.h"
#include "content/vehicle/driving_panel.h"
#include "content/vehicle/surfaces.h"
#include "engine/navigation/navigation.h"
#include "game/core/layers.h"
#include "game/core/save/data_handler.h"
#include "game/vehicle/ai/ai_brake_zone.h"
#include "game/vehicle/ai/ai_car_controller.h"
#include "game/vehicle/ai/ai_waypoints_container.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/dashboard/dashboard_inputs.h"
#include "game/vehicle/dashboard/ui_dashboard_display.h"
#include "game/vehicle/demo/demo.h"
#include "game/vehicle/demo/useless.h"

namespace cs::dev {
namespace {

// The car starts at the origin, looking along +Z, with nothing in its way up to the far wall.
constexpr Rect kPad{-300, -100, 600, 3100};
// X from 140 to 260 and Z from 0 to 200, so its centre is at (200, 100).
constexpr Rect kCircuit{140, 0, 120, 200};  // its centre line
constexpr float kCircuitRoom = 30;          // metres on either side of that line
constexpr int kAiCar = 3;

void AddRunway(SceneObject& ground) {
  constexpr float kHalfWidth = 9, kSection = 100;
  // A yellow line crosses the start of each section, at 4, 104, 204 and so on, which makes them
  // distance marks 100 apart. The test leaves out a section that would reach the far wall: the
  // last one starts at 2804 and ends at 2904.
  for (float z = 4; z + kSection < kPad.Max().y; z += kSection) {
    for (const float x : {-kHalfWidth, kHalfWidth}) {
      AddMarking(ground, {{x, 0, z}, {x, 0, z + kSection}}, 0.3f, palette::kChalk);
    }
    AddMarking(ground, {{-kHalfWidth, 0, z}, {kHalfWidth, 0, z}}, 0.5f, palette::kYellow);
  }
}

void AddObstacles(SceneObject& ground) {
  AddWall(ground, "Wall", {-30, 0, -60}, {30, 0, -60});
  AddSlope(ground, "Ramp", {-110, 0, 120}, 10, 12, 8);
  AddSlope(ground, "Gentle Slope", {-135, 0, 120}, 7, 40, 16);
  AddSlope(ground, "Steep Slope", {-160, 0, 120}, 15, 40, 16);
  // The three patches share their edges, at Z = 75 and 150, so a car can drive from one surface
  // straight onto the next.
  AddPatch(ground, {-280, 0, 80, 75}, palette::kGrass, surfaces::Grass());
  AddPatch(ground, {-280, 75, 80, 75}, palette::kDirt, surfaces::Dirt());
  AddPatch(ground, {-280, 150, 80, 75}, palette::kSand, surfaces::Sand());
}

/// Clockwise, from the start of its first straight.
std::vector<Vec3> CircuitLine() {
  constexpr int kPointsPerBend = 4;
  const float radius = kCircuit.width / 2;
  std::vector<Vec3> line;
  for (const float end : {1.f, -1.f}) {
    // The middle of a bend: Z = 140 for the far one and 60 for the near one, with a radius of 60.
    const Vec3 hub(kCircuit.Center().x, 0, kCircuit.Center().y + end * (kCircuit.height / 2 - radius));
    // Five points for each half turn, both ends included. The far bend goes from (140, 140)
    // through (200, 200) to (260, 140), the near one from (260, 60) through (200, 0) to (140, 60).
    // The straights need no points of their own, being the gaps of 80 between the bends.
    for (int i = 0; i <= kPointsPerBend; ++i) {
      line.push_back(hub + AngleAxis(180.f * float(i) / kPointsPerBend, kUp) * kRight * (-end * radius));
    }
  }
  return line;
}

void AddBrakeZone(SceneObject& circuit, Vec3 position) {
  SceneObject& zone = circuit.AddChild("Brake Zone", position);
  // As wide as the room on both sides of the line, so a car can't pass beside it, and a trigger,
  // so that it doesn't stop the car. Its centre is at ground level, so half of its height is below
  // the ground.
  zone.Add<BoxCollider>(Vec3(2 * kCircuitRoom, 6, 50)).isTrigger = true;
  zone.Add<Quorv1_AIBrakeZone>().targetSpeed = 30;
  circuit.Add<Quorv1_AIBrakeZonesContainer>().brakeZones = {zone};
}

void AddCircuit(SceneObject& ground) {
  SceneObject& circuit = ground.AddChild("Circuit");
  std::vector<Vec3> line = CircuitLine();
  auto& route = circuit.Add<Quorv1_AIWaypointsContainer>();
  for (const Vec3& point : line) route.waypoints.emplace_back(circuit.AddChild("Waypoint", point));
  // Closes the painted line only. The waypoints are already made by now, so the route doesn't hold
  // its first point twice.
  line.push_back(line.front());
  AddMarking(circuit, line, 0.4f, palette::kTeal);

  const Vec3 middle(kCircuit.Center().x, 0, kCircuit.Center().y);
  // The divider is 80 long, the same as the straights, and stands midway between them.
  const Vec3 halfDivider = kForward * 40.f;
  AddWall(circuit, "Divider", middle - halfDivider, middle + halfDivider);
  AddBrakeZone(circuit, middle + kRight * kCircuit.width / 2.f);

  MeshBuilder walkable;
  // A simplified ground for navigation: 180 by 260 around the circuit, with a block for the
  // divider. The block is 4 wide where the wall is 2, which adds 1 of clearance on either side.
  walkable.Panel(middle, kCircuit.Size() + 2 * kCircuitRoom, kUp).Block(middle, 2.f * halfDivider + Vec3(4, 1.5f, 0));
  auto& navigation = circuit.Add<NavigationMesh>();
  navigation.ground = walkable.Build();
  navigation.cellSize = 1;
}

void AddAiCar() {
  // On the straight at X = 140, at Z = 70, facing +Z: the first waypoint is 70 ahead at (140,
  // 140).
  SceneObject& root = SceneObject::Create("AI Car", {kCircuit.x, 0, kCircuit.Center().y - 30});
  BuildDrivableCar(root, kAiCar, {.aiDriven = true});
  auto& driver = root.Add<Quorv1_AICarController>();
  driver.nextWaypointPassRadius = 25;
  driver.limitSpeed = true;
  driver.maximumSpeed = 70;
}

SceneObject& AddPlayerCar(int index) {
  SceneObject& root = SceneObject::Create("Player").SetTag("Player").SetLayer(Layer::Player);
  // The index is turned into a car kind for the mounts as well, so both calls must get the same
  // one.
  BuildDrivableCar(root, index).useNOS = true;
  AddCameraMounts(root, cars::LayoutOf(cars::Kind(index)));
  return root;
}

void AddSpeedometer(SceneObject& canvas) {
  SceneObject& panel =
      ui::Panel(canvas, "Speedometer", ui::At(Align::TopRight, Vec2(ui::kMargin), {200, 92}), ui::kGlass);
  panel.Add<Quorv1_DashboardInputs>();
  auto& display = panel.Add<Quorv1_UIDashboardDisplay>();
  // In a panel 200 wide the speed takes 10 to 120 and the gear 120 to 190, so the two labels meet
  // without overlapping.
  display.KMHLabel = ui::Label(panel, "", ui::Fill(10, 6, 80, 6), ui::kNumber);
  display.GearLabel = ui::Label(panel, "", ui::Fill(120, 6, 10, 6), ui::kTitle.Colored(ui::kAccent));
}

/// The choices of car, behaviour, steering and camera.
void AddToolbar(SceneObject& canvas, Quorv1_MobileButtons& controls) {
  using Behavior = Quorv1_Settings::BehaviorType;
  constexpr float kHeight = 52;
  auto& demo = canvas.Add<Quorv1_Demo>();
  canvas.Add<Quorv1_ResetScene>();
  SceneObject& bar = ui::Row(canvas, "Toolbar", ui::At(Align::TopLeft, Vec2(ui::kMargin), {900, kHeight}), 10, 0);

  UiDropdown& car = ui::Dropdown(bar, "Car", ui::Sized(200, kHeight), CarNames());
  // Shows the current car without a notification, because a change of this dropdown restarts the
  // scene.
  car.SetValue(DataHandler::Instance->selectedCarIndex, Notify::No);
  car.onChanged.Add(demo, [&demo](int index) {
    // Has to be stored before the restart, since BuildTestPad reads it when it makes the car.
    DataHandler::Instance->selectedCarIndex = index;
    demo.RestartScene();
  });

  for (const auto& [name, behavior] : {std::pair{"Drift", Behavior::Drift}, {"Custom", Behavior::Custom}}) {
    // Decided once, while the toolbar is built; a click doesn't recolour the buttons by itself.
    const bool chosen = Quorv1_Settings::Instance()->behaviorType == behavior;
    ui::Button(bar, name, ui::Sized(130, kHeight), chosen ? ui::Look::Primary : ui::Look::Glass)
        .OnClick([&demo, index = int(behavior)] { demo.SelectBehavior(index); })
        .OnClick(demo, &Quorv1_Demo::InitBehavior);
  }

  // The position of the chosen entry is what reaches ChangeController, so these entries can't be
  // reordered on their own.
  UiDropdown& steering = ui::Dropdown(bar, "Steering", ui::Sized(170, kHeight), {"Buttons", "Tilt", "Wheel"});
  steering.Object().Add<Quorv1_Useless>();
  steering.onChanged.Add(controls, &Quorv1_MobileButtons::ChangeController);
  ui::IconButton(bar, "Camera", "videocam", ui::Sized(kHeight, kHeight))
      .OnClick(controls, &Quorv1_MobileButtons::ChangeCamera);
  ui::IconButton(bar, "Restart", "replay", ui::Sized(kHeight, kHeight)).OnClick(demo, &Quorv1_Demo::RestartScene);
}

}  // namespace

void BuildTestPad() {
  SceneObject& ground = BuildProvingGround(kPad);
  AddRunway(ground);
  AddObstacles(ground);
  AddCircuit(ground);
  // In an assignment the right side runs first, so the car exists before the rig is made.
  AddCameraRig().playerCar = AddPlayerCar(DataHandler::Instance->selectedCarIndex);
  AddAiCar();

  SceneObject& canvas = ui::Canvas("AllControl", ui::kOrderControls);
  Quorv1_MobileButtons& controls = BuildDrivingPanel(canvas);
  AddBoostButton(controls);
  AddSpeedometer(canvas);
  AddToolbar(canvas, controls);
}

}  // namespace cs::dev
