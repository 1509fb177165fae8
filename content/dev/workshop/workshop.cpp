/*
 * Assembles the workshop scene: a yard with buildings, a first car, a tow car with its trailer, a
 * walker, and the dashboard with its panels. The shared settings are changed before a car is
 * built, and the camera rig and walker exist before the panels that refer to them. The controls
 * for driving sit on one node below the dashboard, so that the tuning panel can hide them together
 * and stay visible itself.
 */
#include "content/dev/camera_rig.h"
#include "content/dev/car_names.h"
#include "content/dev/dev_scenes.h"
#include "content/dev/proving_ground.h"
#include "content/dev/workshop/workshop_parts.h"
#include "content/modelling/palette.h"
#include "content/ui/kit.h"
#include "content/world/props/racing.h"
#include "content/world/stage_set.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/dashboard/dashboard_colors.h"
#include "game/vehicle/demo/demo.h"
#include "game/vehicle/demo/useless.h"
#include "game/vehicle/on_foot/enter_exit_car.h"

namespace cs::dev {
namespace {

constexpr Rect kYard{-150, -50, 300, 600};
// The car built at the start, the dropdown's first value and the demo's selected index all use
// this number, so they agree before anything is chosen.
constexpr int kFirstCar = 1;
const Vec3 kTowCarBay{8, 0, 0};

/// This scene shows what the game's own scenes leave off.
void ChooseSettings() {
  Quorv1_Settings& settings = *Quorv1_Settings::Instance();
  settings.controllerType = Quorv1_Settings::ControllerType::Keyboard;
  settings.dontUseChassisJoint = false;
  settings.useLightProjectorForLightingEffect = true;
}

void BuildYard() {
  SceneObject& ground = BuildProvingGround(kYard);
  AddSlope(ground, "Ramp", {-40, 0, 90}, 9, 10, 8);
  // The lines stand 8 apart and bound two bays, centred on x = 0 for the first car and x = 8 for
  // the tow car.
  for (const float x : {-4.f, 4.f, 12.f}) AddMarking(ground, {{x, 0, -7}, {x, 0, 4}}, 0.2f, palette::kYellow);

  world::StageSet set;
  set.Place(world::props::PitGarages(), {4, 0, -24});
  set.Place(world::props::ControlTower(), {-36, 0, -24});
  set.Place(world::props::Grandstand(), {48, 0, 60}, -90);
  // The marquees stand in a row 14 apart, at z = 6, 20, 34 and so on, however many the list holds.
  for (int i = 0; i < std::ssize(world::props::Marquees()); ++i) {
    set.Place(world::props::Marquees()[i], {-22, 0, 6 + 14 * i}, 90);
  }
  set.Finish();
  set.Erect(ground, "Paddock");
}

/// Another car or another behaviour, and the tint of the dials.
void AddDemoPanel(SceneObject& parent, Quorv1_Camera& rig, SceneObject& walker, Quorv1_DashboardColors& tint) {
  constexpr float kHeight = 44, kGap = 6;
  auto& demo = parent.Add<Quorv1_Demo>();
  const std::vector<std::string> names = CarNames();
  for (int index = 0; index < std::ssize(names); ++index) {
    // The index is captured by value, since the builder runs long after the loop has ended. The
    // same number picks the name, the dropdown entry and the car's kind, so the names must keep
    // the order of the kinds.
    demo.selectableVehicles.push_back({names[index], [index](SceneObject& root) { BuildWorkshopCar(root, index); }});
  }
  SceneObject& column = ui::Column(parent, "Demo", ui::At(Align::TopRight, Vec2(ui::kMargin), {310, 190}), kGap);
  const auto line = [&]() -> SceneObject& { return ui::EvenRow(column, "Line", ui::Sized(0, kHeight), kGap); };
  const auto button = [](SceneObject& row, const char* label) {
    const ui::ButtonParts parts = ui::Button(row, label, {}, ui::Look::Glass);
    parts.label.size = 21;
    return parts;
  };

  SceneObject& cars = line();
  UiDropdown& car = ui::Dropdown(cars, "Car", {}, names);
  car.SetValue(kFirstCar, Notify::No);
  demo.selectedCarIndex = kFirstCar;
  car.onChanged.Add(demo, &Quorv1_Demo::SelectVehicle);
  button(cars, "Spawn").OnClick(demo, &Quorv1_Demo::Spawn).OnClick([&rig, walker = Ref(walker)] {
    // Before the old car goes and takes the walker with it.
    Quorv1_EnterExitCar& door = *rig.playerCar->Get<Quorv1_EnterExitCar>();
    door.Start(door.Act(walker));
  });

  SceneObject& behaviours = line();
  UiDropdown& behaviour =
      ui::Dropdown(behaviours, "Behaviour", {}, {"Simulator", "Racing", "Semi-arcade", "Drift", "Fun", "Custom"});
  behaviour.Object().Add<Quorv1_Useless>().useless = Quorv1_Useless::Useless::Behavior;
  // The index is taken straight from the enum, so the dropdown's options have to follow the enum's
  // order. Setting it here makes the demo start from the behaviour in force.
  demo.selectedBehaviorIndex = int(Quorv1_Settings::Instance()->behaviorType);
  behaviour.onChanged.Add(demo, &Quorv1_Demo::SelectBehavior);
  button(behaviours, "Apply").OnClick(demo, &Quorv1_Demo::InitBehavior);

  SceneObject& scene = line();
  button(scene, "Camera").OnClick([&rig] { rig.ChangeCamera(); });
  button(scene, "Restart").OnClick(demo, &Quorv1_Demo::RestartScene);
  button(scene, "Quit").OnClick(demo, &Quorv1_Demo::Quit);

  SceneObject& colours = line();
  const auto channel = [&](const char* name, Color color) -> UiSlider& {
    UiSlider& slider = ui::Slider(colours, name, {});
    slider.fill->Get<UiImage>()->color = color;
    return slider;
  };
  tint.hudColor_R = channel("Dial red", ui::kBad);
  tint.hudColor_G = channel("Dial green", ui::kGood);
  tint.hudColor_B = channel("Dial blue", ui::kCool);
}

}  // namespace

void BuildWorkshop() {
  ChooseSettings();
  BuildYard();
  SceneObject::Create("Reset").Add<Quorv1_ResetScene>();
  Quorv1_Camera& rig = AddCameraRig();
  BuildWorkshopCar(SceneObject::Create(CarNames()[kFirstCar]), kFirstCar);
  BuildTowCar(SceneObject::Create("Tow Car", kTowCarBay));
  SceneObject& walker = AddWalker({0, 0, -8});

  SceneObject& dashboard = ui::Canvas("Dashboard", ui::kOrderControls);
  SceneObject& driving = ui::Node(dashboard, "Driving");
  // AddDashboard runs first, as an argument of this call, because the demo panel needs the colour
  // component it returns to connect the three dial sliders.
  AddDemoPanel(driving, rig, walker, AddDashboard(dashboard, driving));
  // The tuning panel goes below the dashboard, beside the driving node and not inside it, or it
  // would vanish together with the instruments.
  AddTuningPanel(dashboard, driving, rig);
}

}  // namespace cs::dev
