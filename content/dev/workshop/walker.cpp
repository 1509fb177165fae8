/*
 * Builds the figure on foot from simple shapes and moves it by the input axes. Walker collects
 * mouse movement and swings the limbs in each frame, then turns and drives the rigid body in the
 * physics step. AddWalker puts the body, collider, figure and the component for entering cars on
 * one root object, while AddHelmet also serves the driver in the tow car.
 */
#include "content/dev/workshop/workshop_parts.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/ui/kit.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/on_foot/enter_exit_player.h"

namespace cs::dev {
namespace {

constexpr float kWalkingSpeed = 3.5f;  // m/s
constexpr float kTurningSpeed = 130;   // degrees a second
constexpr float kMouseTurn = 2;        // degrees a unit of the mouse's axis
constexpr float kStride = 1.9f;        // metres for both legs
constexpr float kSwing = 35;           // degrees

/// Walks and turns with the arrow keys, swinging its limbs.
class Walker : public Component {
 public:
  std::vector<Ref<SceneObject>> limbs;  // each swings against the one before

  void OnFrame() override {
    // Several frames can pass between two physics steps, so the turn is summed here; the step
    // takes the sum and sets it back to zero, and no movement counts twice.
    if (Platform::Requested().lockCursor) m_mouseTurn += Input::Axis("Mouse X") * kMouseTurn;
    const float pace = Input::Axis("Vertical");
    m_walked += pace * kWalkingSpeed * Clock::Delta();
    // A full cycle takes 1.9 m, so 0.475 m brings the first peak of 35 degrees at full pace. The
    // factor for pace lets the limbs hang straight at a stop; m_walked keeps its value and would
    // otherwise hold them in mid-swing.
    float swing = std::sin(m_walked / kStride * kTwoPi) * kSwing * std::abs(pace);
    for (const Ref<SceneObject>& limb : limbs) limb->SetLocalEulerAngles({swing = -swing, 0, 0});
  }

  void OnPhysicsStep() override {
    Body& body = *Get<Body>();
    const float turn = Input::Axis("Horizontal") * kTurningSpeed * Clock::Delta() + std::exchange(m_mouseTurn, 0);
    body.MoveRotation(Object().Rotation() * AngleAxis(turn, kUp));
    // The horizontal velocity is replaced, but the vertical part is handed back so that falling
    // goes on as before.
    body.SetVelocity(Object().Forward() * (Input::Axis("Vertical") * kWalkingSpeed) + kUp * body.Velocity().y);
  }

 private:
  float m_walked = 0;
  float m_mouseTurn = 0;
};

// The shape hangs down from its own origin, so turning the object swings it about the joint. For a
// leg the joint is at 0.88 and the foot's centre 0.8 lower, at 0.08; the foot's half height is
// also 0.08, so it just reaches the ground.
SceneObject& AddLimb(SceneObject& figure, Vec3 joint, float length, float thickness) {
  MeshBuilder limb;
  limb.Smooth().Tint(palette::kNavy).Cone({}, -kUp * length, thickness, thickness * 0.75f);
  limb.Tint(palette::kRubber).Ellipsoid({0, -length, 0.03f}, Vec3(0.9f, 0.8f, 1.4f) * thickness);
  SceneObject& object = figure.AddChild("Limb", joint);
  object.Add<MeshRenderer>(limb.Build(), materials::Matte());
  return object;
}

void AddFigure(SceneObject& root, Walker& walker) {
  MeshBuilder trunk;
  trunk.Tint(palette::kNavy).BevelledBox({0, 1.17f, 0}, {0.44f, 0.66f, 0.26f}, 0.07f);
  trunk.Tint(palette::kOrange).Box({0, 1.3f, 0}, {0.45f, 0.12f, 0.27f});
  root.AddChild("Trunk").Add<MeshRenderer>(trunk.Build(), materials::Matte());
  AddHelmet(root, {0, 1.66f, 0});
  // The order matters, because the swing changes sign from one limb to the next: each leg moves
  // together with the arm of the opposite side.
  walker.limbs = {AddLimb(root, {-0.11f, 0.88f, 0}, 0.8f, 0.1f), AddLimb(root, {0.11f, 0.88f, 0}, 0.8f, 0.1f),
                  AddLimb(root, {0.28f, 1.44f, 0}, 0.58f, 0.065f), AddLimb(root, {-0.28f, 1.44f, 0}, 0.58f, 0.065f)};
}

}  // namespace

SceneObject& AddHelmet(SceneObject& parent, Vec3 position) {
  MeshBuilder helmet;
  helmet.Smooth().Tint(palette::kChalk).Sphere({}, 0.16f, 12);
  helmet.Tint(palette::kRubber).Ellipsoid({0, 0.01f, 0.06f}, {0.135f, 0.06f, 0.115f}, 12);
  // The driver's animation clips in workshop_cars.cpp find this object by its name.
  SceneObject& object = parent.AddChild("Helmet", position);
  object.Add<MeshRenderer>(helmet.Build(), materials::Glossy());
  return object;
}

SceneObject& AddWalker(Vec3 position) {
  SceneObject& root = SceneObject::Create("Walker", position).SetTag("Player");
  auto& body = root.Add<Body>();
  body.mass = 75;
  // Collisions cannot tip the figure over; Walker turns it explicitly instead.
  body.constraints = Body::kFreezeRotation;
  root.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f).material =
      std::make_shared<SurfaceMaterial>(SurfaceMaterial{"Walker", 0});
  AddFigure(root, root.Add<Walker>());

  auto& player = root.Add<Quorv1_EnterExitPlayer>();
  player.playerType = Quorv1_EnterExitPlayer::PlayerType::TPS;
  player.TPSCamera = root.AddChild("Walker Camera", {0.5f, 2.2f, -3.6f}, Euler(12, 0, 0)).SetTag("MainCamera");
  player.TPSCamera->Add<Camera>();

  SceneObject& help = ui::Canvas(root, "Walking Help");
  ui::Label(help, "Arrows walk  ·  E gets in and out  ·  C changes the camera  ·  F boosts  ·  R starts again",
            ui::Strip(Align::Bottom, 40, ui::kMargin, ui::kMargin), ui::kStrong.Sized(22).Shadowed());
  return root;
}

}  // namespace cs::dev
