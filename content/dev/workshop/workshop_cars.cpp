/*
 * Turns a drivable car into one that the player can enter, leave and tune, and extends the
 * roadster into a tow car. BuildWorkshopCar adds the entry point, chase camera settings, mirror
 * and helper components to a car from BuildDrivableCar. BuildTowCar starts from that result and
 * adds a driver, suspension arms and a jointed trailer, so these can rely on the car's chassis,
 * wheels and body being there. While the game runs, Occupancy follows who sits in the car, and the
 * driver's animator picks a pose from the car's state.
 */
#include "content/cars/customisation.h"
#include "content/dev/camera_rig.h"
#include "content/dev/workshop/workshop_parts.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/ui/kit.h"
#include "content/vehicle/drivable_car.h"
#include "content/vehicle/wheel_model.h"
#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/vehicle/cameras/camera_config.h"
#include "game/vehicle/cameras/get_bounds.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/create_audio_source.h"
#include "game/vehicle/on_foot/enter_exit_car.h"
#include "game/vehicle/truck_trailer.h"
#include "game/vehicle/tuning/customization.h"
#include "game/vehicle/visuals/character_controller.h"
#include "game/vehicle/visuals/mirror.h"
#include "game/vehicle/visuals/suspension_arm.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs::dev {
namespace {

using Car = Quorv1_CarControllerV3;
using Channel = AnimationClip::Channel;

/// Gives whichever car the player gets into the tag "Player" and its own chase distance.
class Occupancy : public Component {
 public:
  void OnFrame() override {
    const bool inside = Get<Quorv1_EnterExitCar>()->isPlayerIn;
    // The tag doubles as the memory of the last state, so the rest runs only in the frame in which
    // the player gets in or out. The camera settings are therefore applied once per entry and not
    // again in each frame.
    if (Object().HasTag("Player") == inside) return;
    Object().SetTag(inside ? "Player" : "Untagged");
    if (inside) Get<Quorv1_CameraConfig>()->SetCameraSettings();
  }
};

/// The view backwards, shown at the top of the screen while its camera runs.
void AddMirror(SceneObject& root, const cars::CarLayout& layout) {
  const Vec2 size(336, 96);
  // The camera sits 0.1 above the roof and 0.4 in from the tail. The half turn below points it
  // backwards, with a slight tilt of 3 degrees.
  const Vec3 aboveTail(0, layout.roof.y + 0.1f, layout.bounds.min.z + 0.4f);
  auto& camera = root.AddChild("Mirror", aboveTail, Euler(3, 180, 0)).Add<Camera>();
  // The target has the size of the glass: the frame is 12 larger each way, 348 by 108, and the
  // fill of 6 on each side brings it back to 336 by 96, so the picture keeps its proportions.
  camera.target = Texture::RenderTarget(int(size.x), int(size.y));
  camera.fieldOfView = 26;
  camera.farClip = 400;
  camera.vertexLit = true;
  camera.Object().Add<Quorv1_Mirror>();

  SceneObject& canvas = ui::Canvas(root, "Mirror Canvas");
  SceneObject& frame = ui::Panel(canvas, "Frame", ui::At(Align::Top, {0, ui::kMargin}, size + 12.f), ui::kInk, 10);
  ui::Picture(frame, "Glass", ui::Fill(6), {camera.target});
  // The check hangs on the canvas, which stays active. On the frame it would stop as soon as it
  // hid the frame, and could not bring it back.
  ui::EachFrame(canvas, [&frame, &camera] { frame.SetActive(camera.IsEnabled()); });
}

AnimationClipPtr Stance(Channel channel, float degrees) {
  // A single key makes the curve constant, so the clip holds the helmet at one angle for as long
  // as its state lasts.
  return std::make_shared<AnimationClip>(
      AnimationClip{.loop = true, .tracks = {{"Helmet", channel, Curve::Linear({{0, degrees}})}}});
}

std::string ChooseStance(const Animator& animator) {
  constexpr float kTurning = 0.3f;
  if (animator.GetBool("Danger")) return "Flinch";
  if (animator.GetBool("Reversing")) return "LookBack";
  if (animator.GetBool("Shifting")) return "Glance";
  const float steering = animator.GetFloat("Steering");
  return std::abs(steering) < kTurning ? "Ahead" : steering < 0 ? "LookLeft" : "LookRight";
}

void AddDriver(Car& car, const cars::CarLayout& layout) {
  // The figure's origin is the middle of the helmet, so the body's shapes lie at negative heights.
  // The trunk's top is at -0.15, just above the helmet's lowest point at -0.16, which closes the
  // neck.
  SceneObject& figure = car.chassis->AddChild("Driver", layout.driver);
  MeshBuilder body;
  body.Tint(palette::kNavy).BevelledBox({0, -0.4f, -0.04f}, {0.44f, 0.5f, 0.24f}, 0.07f);
  body.BothSides([&] { body.Cylinder({0.21f, -0.24f, 0}, {0.15f, -0.22f, 0.42f}, 0.05f); });
  figure.Add<MeshRenderer>(body.Build(), materials::Matte());
  AddHelmet(figure, {});

  MeshBuilder wheel;
  wheel.Tint(palette::kRubber).Torus({}, 0.16f, 0.02f).Tint(palette::kOrange).Box({}, {0.3f, 0.02f, 0.05f});
  car.SteeringWheel = figure.AddChild("Steering Wheel", {0, -0.22f, 0.44f}, Euler(-65, 0, 0));
  car.SteeringWheel->Add<MeshRenderer>(wheel.Build(), materials::Matte());
  // The ring lies flat across its own Y axis and is tilted as a whole, so turning about that axis
  // spins it in its plane.
  car.steeringWheelRotateAround = Car::SteeringWheelRotateAround::YAxis;

  auto& animator = figure.Add<Animator>();
  animator.AddState("Ahead", Stance(Channel::Yaw, 0));
  animator.AddState("LookLeft", Stance(Channel::Yaw, -35));
  animator.AddState("LookRight", Stance(Channel::Yaw, 35));
  animator.AddState("LookBack", Stance(Channel::Yaw, 120));
  animator.AddState("Glance", Stance(Channel::Pitch, 20));
  animator.AddState("Flinch", Stance(Channel::Pitch, 50));
  animator.chooseState = ChooseStance;

  auto& character = car.Object().Add<Quorv1_CharacterController>();
  character.animator = animator;
  // These four names must match the ones that ChooseStance reads, or the poses would not follow
  // the car.
  character.driverSteeringParameter = "Steering";
  character.driverShiftingGearParameter = "Shifting";
  character.driverDangerParameter = "Danger";
  character.driverReversingParameter = "Reversing";
}

void AddSuspensionArms(Car& car) {
  constexpr float kLength = 0.45f;  // metres
  MeshBuilder wishbone;
  wishbone.Tint(palette::kYellow).BothSides([&] { wishbone.Cylinder({0.2f, 0, 0}, kForward * kLength, 0.025f); });
  const MeshPtr mesh = wishbone.Build();

  for (const auto& wheel : car.Object().GetAllInChildren<Quorv1_WheelCollider>()) {
    const Vec3 hub = wheel->Object().LocalPosition();
    const float side = Sign(hub.x);
    // The arm points outwards from the car's middle, as the quarter turn takes the sign of the
    // hub's side. With a hub at x = 0.8 it starts at 0.25 and its tip lies at 0.7, which is 0.1
    // short of the hub; at -0.8 everything is mirrored.
    SceneObject& object =
        car.Object().AddChild("Suspension Arm", {hub.x - side * (kLength + 0.1f), 0.2f, hub.z}, Euler(0, side * 90, 0));
    object.Add<MeshRenderer>(mesh, materials::Matte());
    auto& arm = object.Add<Quorv1_SuspensionArm>();
    arm.wheelcollider = wheel->wheelCollider();
    arm.offsetAngle = 0;
    // Converts wheel travel in metres to degrees for an arm of this length, treating the small arc
    // as straight: 0.045 m over 0.45 m is 0.1 radian, or about 5.7 degrees. The minus sign raises
    // the tip when the wheel rises.
    arm.angleFactor = -kRadToDeg / kLength;
  }
}

MeshPtr TrailerMesh(float drawbar) {
  MeshBuilder mesh;
  mesh.Tint(palette::kSteel).BevelledBox({0, 0.62f, 0}, {1.3f, 0.45f, 2}, 0.05f);
  mesh.Tint(palette::kTeal).BevelledBox({0, 0.86f, 0}, {1.36f, 0.1f, 2.06f}, 0.04f);
  mesh.BothSides([&] {
    // The two beams meet at the height of 0.42 and the distance `drawbar`, the same point that
    // AddTrailer uses as the joint's anchor.
    mesh.Tint(palette::kGraphite).Beam({0.45f, 0.42f, 1}, {0, 0.42f, drawbar}, {0.07f, 0.07f});
    mesh.BevelledBox({0.8f, 0.74f, -0.15f}, {0.32f, 0.06f, 0.8f}, 0.025f);
    mesh.Tint(palette::kRed).Box({0.48f, 0.52f, -1}, {0.2f, 0.1f, 0.03f});
  });
  return mesh.Build();
}

WheelCollider& AddTrailerWheel(SceneObject& trailer, float side) {
  auto& wheel = trailer.AddChild("Trailer Wheel", {side * 0.8f, 0.43f, -0.15f}).Add<WheelCollider>();
  wheel.spring = 25000;
  wheel.damper = 2000;
  wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = 2;

  SceneObject& model = wheel.Object().AddChild("Model");
  // The rim is modelled for one side, so the wheel with side 1 gets it mirrored by a scale of -1.
  model.SetLocalScale({-side, 1, 1});
  model.Add<MeshRenderer>(cars::RimMesh(0), materials::Glossy());
  model.Add<WheelModel>().wheel = wheel;
  return wheel;
}

void AddTrailer(SceneObject& root, const cars::CarLayout& layout) {
  constexpr float kDrawbar = 2.2f;  // metres from the trailer's middle to the hitch
  // Places the trailer so that its hitch lands 0.1 behind the car's tail: with the tail at z = -2
  // the trailer's middle is at -4.3 and the hitch at -2.1.
  SceneObject& object = root.AddChild("Trailer", kForward * (layout.bounds.min.z - 0.1f - kDrawbar));
  object.Add<MeshRenderer>(TrailerMesh(kDrawbar), materials::Matte());
  object.Add<BoxCollider>(Vec3(1.3f, 0.5f, 2), kUp * 0.65f);
  auto& body = object.Add<Body>();
  body.mass = 350;
  body.inertia = {350, 400, 450};  // heavy in roll, for the car's anti-roll bars
  body.drag = 0.05f;

  using Motion = ConfigurableJoint::Freedom::Motion;
  auto& hitch = object.Add<ConfigurableJoint>();
  // The joint needs the car's body, so the car must be built before its trailer.
  hitch.connectedBody = root.Get<Body>();
  hitch.anchor = {0, 0.42f, kDrawbar};
  hitch.pitch = {Motion::Limited, 30};
  hitch.yaw = {Motion::Limited, 70};
  hitch.roll = {Motion::Limited, 15};

  auto& trailer = object.Add<Quorv1_TruckTrailer>();
  // The centre of mass is put at 0.45, below the collider's middle at 0.65, which makes the
  // trailer harder to tip over.
  trailer.COM = object.AddChild("COM", {0, 0.45f, 0});
  trailer.wheelColliders = {AddTrailerWheel(object, -1), AddTrailerWheel(object, 1)};
}

}  // namespace

Car& BuildWorkshopCar(SceneObject& root, int carIndex) {
  // The index is cast to a kind without a check, so callers must pass a valid one.
  const cars::CarLayout& layout = cars::LayoutOf(cars::Kind(carIndex));
  root.SetLayer(Layer::Player);
  Car& car = BuildDrivableCar(root, carIndex);
  // The car starts parked and does not answer to the controls.
  car.canControl = false;
  car.useNOS = car.useTurbo = true;
  root.Add<Quorv1_EnterExitCar>().getOutPosition = root.AddChild("Get Out Position", {-1.7f, 0.05f, 0});
  root.Add<Occupancy>();
  auto& chase = root.Add<Quorv1_CameraConfig>();
  chase.automatic = false;  // the measured height would be too low for an origin on the road
  // The distance grows with the car: one 4 m long with its roof at 1.2 m is followed from 4.5 m
  // away at a height of 2 m.
  chase.distance = layout.bounds.Size().z + 0.5f;
  chase.height = layout.roof.y + 0.8f;
  AddCameraMounts(root, layout);
  AddMirror(root, layout);
  // The kit's helpers, whose operations are static: the car, its wheels and lights make their sounds through the
  // first, the tuning panel works through the second, and the chase camera measures the car with the third.
  root.Add<Quorv1_CreateAudioSource>();
  root.Add<Quorv1_Customization>();
  root.Add<Quorv1_GetBounds>();
  return car;
}

void BuildTowCar(SceneObject& root) {
  constexpr cars::Kind kKind = cars::Kind::Roadster;
  Car& car = BuildWorkshopCar(root, int(kKind));
  AddDriver(car, cars::LayoutOf(kKind));
  AddSuspensionArms(car);
  AddTrailer(root, cars::LayoutOf(kKind));
  Quorv1_CameraConfig& chase = *root.Get<Quorv1_CameraConfig>();
  // Adds to the values that BuildWorkshopCar has just set, so it has to come after that call. The
  // trailer reaches 3.3 m behind the car's tail, and the extra 4 m keeps it in view.
  chase.distance += 4;
  chase.height += 1.4f;
}

}  // namespace cs::dev
