/*
 * Builds computer-driven cars and wild boars for missions, and steers the cars. AddRoute chains
 * checkpoints, AddRouteCar assembles a car and gives its AIMain the first of them, and RouteDriver
 * then turns the AIMain's aim into gas, brake and steering for the SimpleCarPhysic on each physics
 * step. AddGangsters runs that sequence for three cars, while the two callback functions attach
 * listeners to a car already built. Boars share none of this: their clips reach the model's parts
 * by name path, so part names and rest heights must agree between model and clips.
 */
#include "content/kinds/kind_actors.h"

#include "content/cars/car_model.h"
#include "content/cars/customisation.h"
#include "content/driving/effects.h"
#include "content/kinds/kind_pieces.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/vehicle/effects.h"
#include "content/world/layout.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/simple_car_physic.h"
#include "game/missions/kinds/sanglier_main.h"

namespace cs::kinds {
namespace {

constexpr float kSlowInBends = 0.45f;  // of the cruise speed at full lock

// No flag is kept here, so a car that bounces off and hits again calls again: the callback has to
// bear repeats.
struct PlayerContact : Component {
  explicit PlayerContact(std::function<void()> call) : call(std::move(call)) {}
  void OnCollisionEnter(const Collision& collision) override {
    if (collision.OtherObject().Layer() == Layer::Player) call();
  }
  std::function<void()> call;
};

struct Getaway : Component {
  explicit Getaway(std::function<void()> call) : call(std::move(call)) {}
  void OnFirstFrame() override { car = Get<AIMain>(); }
  void OnFrame() override {
    // The game must be in play, the route finished and inOUT unset, all in the same frame. Setting
    // told before the call keeps the callback from running twice, even if it leads back here.
    if (told || Config::Step != Config::stepInGame || !car->isFinnish || car->inOUT) return;
    told = true;
    call();
  }
  std::function<void()> call;
  Ref<AIMain> car;
  bool told = false;
};

// Indices 0 and 1 are the front axle, 2 and 3 the back one. The layout and the model must list
// their wheels in that same order, since each visible wheel is tied to the collider of its index.
void AddWheels(SceneObject& car, const cars::CarLayout& layout, const cars::CarModel& model, SimpleCarPhysic& physic) {
  for (int index = 0; index < 4; ++index) {
    SceneObject& object = car.AddChild("WheelCollider", layout.wheels[index] + kUp * 0.1f);
    auto& wheel = object.Add<WheelCollider>();
    wheel.radius = layout.wheelRadius;
    wheel.mass = 40;
    wheel.forwardFriction = {0.25f, 1, 0.8f, 0.7f, 1.3f};
    wheel.sidewaysFriction = {0.2f, 1, 0.8f, 0.7f, 1.4f};
    (index < 2 ? physic.FrontWheels : physic.BackWheels).emplace_back(wheel);
    auto& shown = model.wheels[index]->Add<SimpleCarWheel>();
    shown.CorrespondingCollider = wheel;
    shown.mySimpleCar = physic;
  }
}

}  // namespace

void RouteDriver::OnFirstFrame() {
  m_route = Get<AIMain>();
  m_car = Get<SimpleCarPhysic>();
  m_body = Get<Body>();
}

void RouteDriver::OnPhysicsStep() {
  const float speed = Length(m_body->Velocity());
  m_car->speed = speed;
  // A car that is not running, or still waits at the start, is held on full brake. All three
  // inputs are written before the return, so none keeps its value from the step before.
  if (!m_route->IsRunning() || m_route->IsWaitingAtStart()) {
    m_car->gasInput = m_car->steerInput = 0;
    m_car->brakeInput = 1;
    return;
  }
  const float turn = m_route->myAIMove->myParam2Point.angleXZ;
  // With fullLock at 35, a point 17.5 degrees off gives half steering; from 35 degrees on, the
  // clamp holds it at full.
  m_car->steerInput = Clamp(turn / fullLock, -1, 1);
  // At a cruiseSpeed of 11, full lock asks for 4.95 m/s and half lock for about 8. Between the
  // wanted speed and 3 m/s above it neither pedal is pressed, so the car coasts instead of
  // flickering between gas and brake.
  const float wanted = cruiseSpeed * Lerp(1, kSlowInBends, std::abs(m_car->steerInput));
  m_car->gasInput = speed < wanted ? 1.f : 0.f;
  m_car->brakeInput = speed > wanted + 3 ? 0.5f : 0.f;
}

// Distance is summed along the points and starts at a full spacing, so points[1] gets the first
// check; points[0] gets none, as AddGangsters puts the car itself there. With points 4 m apart and
// a spacing of 24, checks fall on about every sixth point: 1, 7, 13. Fewer than two points give an
// empty Ref.
Ref<AIChecks> AddRoute(SceneObject& parent, const std::vector<Vec3>& points, float spacing) {
  SceneObject& route = parent.AddChild("Route");
  AIChecks* previous = nullptr;
  Ref<AIChecks> first;
  float travelled = spacing;
  for (std::size_t i = 1; i < points.size(); ++i) {
    travelled += Distance(points[i], points[i - 1]);
    // The last point gets a check however near it is to the one before, so the route ends where
    // the points do.
    if (travelled < spacing && i + 1 < points.size()) continue;
    travelled = 0;
    SceneObject& check = route.AddChild("Check", points[i]);
    check.AddChild("OnTheRoad");
    auto& checks = check.Add<AIChecks>();
    checks.minDistanceOK = 8;
    if (previous) previous->nextId = checks;
    if (!first) first = checks;
    previous = &checks;
  }
  return first;
}

AIMain& AddRouteCar(SceneObject& parent, const Pose& pose, cars::Kind kind, int paint, const Ref<AIChecks>& route) {
  const cars::CarLayout& layout = cars::LayoutOf(kind);
  SceneObject& car = parent.AddChild("AICar", Ground(pose.position) + kUp * 0.05f, pose.rotation);
  car.SetTag("AICar");
  auto& body = car.Add<Body>();
  body.mass = 1200;
  body.angularDrag = 0.5f;
  Bounds box = layout.bounds;
  // Lifting the floor of the box to 0.3 m leaves the wheels to carry the car, not its body.
  box.min.y = 0.3f;
  car.Add<BoxCollider>(box.Size(), box.Center());
  AudioSource& engine = AddSound(car, sounds::EngineOn(sounds::Voice::Four), 0.45f);
  engine.loop = true;
  engine.spatialBlend = 1;
  engine.maxDistance = 60;
  AddContactShadow(car, layout);

  const cars::CarModel model = cars::BuildCarModel(car, {.kind = kind, .paint = paint});
  auto& physic = car.Add<SimpleCarPhysic>();
  physic.EngineTorque = 900;
  physic.brakeTorque = 1800;
  physic.CoM = car.AddChild("CoM", {0, 0.45f, 0.1f});
  physic.brakeLigths = {model.brakeLamps->Object()};
  AddWheels(car, layout, model, physic);

  car.Add<AIMoveToPoint>();
  auto& tracker = car.Add<AIMain>();
  tracker.firstCheck = route;
  tracker.modeCourse = 1;
  tracker.balloonExplode = StarBurst();
  // RouteDriver looks up AIMain, SimpleCarPhysic and Body on its own object, so the car needs all
  // three by its first frame.
  car.Add<RouteDriver>();
  return tracker;
}

void AddGangsters(SceneObject& piece, SceneObject& gang, const std::function<void(AIMain&)>& dress) {
  constexpr float kGetaway = 0.85f;  // of a lap, where a gangster is away
  constexpr cars::Kind kKinds[] = {cars::Kind::Muscle, cars::Kind::Coupe, cars::Kind::Saloon};
  const world::Track& track = world::Island().TrackOf(world::District::Speed);
  const float length = track.line.Length();
  for (int i = 0; i < 3; ++i) {
    // The cars stand at 40, 54 and 68 m, on alternate sides of the line, and waitBegin grows with
    // them: 1, 3.5 and 6.
    const float along = 40 + 14 * float(i);
    const float side = (i % 2 ? 0.2f : -0.2f) * track.width;
    std::vector<Vec3> way;
    for (float at = along; at < kGetaway * length; at += 4) way.push_back(track.line.PointAt(at, side));
    const Ref<AIChecks> route = AddRoute(gang, way, 24);
    AIMain& car = AddRouteCar(gang, track.line.PoseAt(along, side), kKinds[i], 7 + i, route);
    car.waitBegin = 1 + 2.5f * float(i);
    car.Get<RouteDriver>()->cruiseSpeed = 11;
    // Called last for each car, so dress can override what is set above, such as the cruise speed.
    dress(car);
  }
  SceneObject& hideout = piece.AddChild("Hideout", Ground(track.line.PointAt(kGetaway * length)));
  AddLightColumn(hideout, palette::kRed, 5, 30);
}

void WhenAiTouchesPlayer(AIMain& car, std::function<void()> call) { car.Object().Add<PlayerContact>(std::move(call)); }

void WhenAiGetsAway(AIMain& car, std::function<void()> call) { car.Object().Add<Getaway>(std::move(call)); }

namespace {

// These names serve both as the model's children and in the track paths of the gaits. Their order
// has to match the leg positions in AddBoarModel, and BoarGait picks its diagonal pairs by index.
constexpr const char* kBoarLegs[] = {"LegFL", "LegFR", "LegBL", "LegBR"};

void AddBoarModel(SceneObject& boar) {
  constexpr Color kHide{0.33f, 0.24f, 0.18f, 1}, kSnout{0.55f, 0.4f, 0.33f, 1}, kTusk{0.95f, 0.92f, 0.82f, 1};
  SceneObject& model = boar.AddChild("Model");
  const auto piece = [&](const char* name, Vec3 at, MeshBuilder& mesh) -> SceneObject& {
    SceneObject& object = model.AddChild(name, at);
    object.Add<MeshRenderer>(mesh.Build(), materials::Matte());
    return object;
  };
  MeshBuilder torso;
  torso.Tint(kHide).Ellipsoid({0, 0, 0}, {0.42f, 0.4f, 0.8f}, 10);
  torso.Tint(kHide.Shaded(0.7f)).Box({0, 0.33f, -0.1f}, {0.12f, 0.18f, 1});  // the bristles of its back
  piece("Torso", {0, 0.72f, 0}, torso);
  MeshBuilder head;
  head.Tint(kHide).TaperedBox({0, -0.05f, 0}, {0.44f, 0.5f}, {0.3f, 0.3f}, 0.3f);
  head.Tint(kSnout).Cylinder({0, 0.05f, 0.3f}, {0, 0.05f, 0.5f}, 0.12f, 8);
  head.Tint(kTusk)
      .Box({0.14f, -0.02f, 0.42f}, {0.04f, 0.12f, 0.04f})
      .Box({-0.14f, -0.02f, 0.42f}, {0.04f, 0.12f, 0.04f});
  piece("Head", {0, 0.78f, 0.78f}, head);
  const Vec3 legs[] = {{0.22f, 0.45f, 0.5f}, {-0.22f, 0.45f, 0.5f}, {0.22f, 0.45f, -0.5f}, {-0.22f, 0.45f, -0.5f}};
  for (int i = 0; i < 4; ++i) {
    MeshBuilder leg;
    // The box hangs below its origin, so that pitch swings the leg from the hip. With the hip at
    // 0.45, the centre 0.22 lower and half the height 0.225, the foot ends 0.005 m above the
    // ground.
    leg.Tint(kHide.Shaded(0.6f)).Box({0, -0.22f, 0}, {0.12f, 0.45f, 0.14f});
    piece(kBoarLegs[i], legs[i], leg);
  }
}

/// A walk or a run: the legs swing in diagonal pairs and the torso bobs twice a stride.
std::shared_ptr<AnimationClip> BoarGait(float length, float swing) {
  auto clip = std::make_shared<AnimationClip>(AnimationClip{.length = length, .loop = true});
  for (int i = 0; i < 4; ++i) {
    // Indices 0 and 3, front left and back right, swing together against the other two. The last
    // key repeats the first, so the loop closes without a jump.
    const float sign = (i == 0 || i == 3) ? 1.f : -1.f;
    clip->tracks.push_back({std::string("Model/") + kBoarLegs[i], AnimationClip::Channel::Pitch,
                            Curve::Smooth({{0, sign * swing}, {length / 2, -sign * swing}, {length, sign * swing}})});
  }
  // These heights are absolute, not offsets: 0.72 has to equal the torso's place in AddBoarModel,
  // or the torso would jump when a gait starts.
  clip->tracks.push_back(
      {"Model/Torso", AnimationClip::Channel::Y,
       Curve::Smooth(
           {{0, 0.72f}, {length / 4, 0.76f}, {length / 2, 0.72f}, {3 * length / 4, 0.76f}, {length, 0.72f}})});
  return clip;
}

void AddBoarStates(SceneObject& boar) {
  auto& animator = boar.Add<Animator>();
  auto idle = std::make_shared<AnimationClip>(AnimationClip{.length = 3, .loop = true});
  idle->tracks.push_back({"Model/Head", AnimationClip::Channel::Pitch,
                          Curve::Smooth({{0, 0}, {0.8f, 25}, {1.6f, 22}, {2.2f, 0}, {3, 0}})});
  animator.AddState("idle1", idle);
  animator.AddState("walk", BoarGait(0.9f, 22));
  animator.AddState("run", BoarGait(0.4f, 38));
  // Only the child Model is rolled on its side and sunk, not the boar's own object, so the
  // collider stays upright.
  auto death = std::make_shared<AnimationClip>(AnimationClip{.length = 0.8f});
  death->tracks.push_back({"Model", AnimationClip::Channel::Roll, Curve::Smooth({{0, 0}, {0.8f, 90}})});
  death->tracks.push_back({"Model", AnimationClip::Channel::Y, Curve::Smooth({{0, 0}, {0.8f, -0.2f}})});
  animator.AddState("death", death);
}

}  // namespace

SanglierOne& AddBoar(SceneObject& parent, Vec3 ground, float heading, int id) {
  SceneObject& boar = parent.AddChild("Boar", Ground(ground), Euler(0, heading, 0));
  // Kinematic, so forces do not push the boar about; with a trigger as its collider, vehicles pass
  // through it and the contact is only reported.
  boar.Add<Body>().kinematic = true;
  boar.Add<BoxCollider>(Vec3(0.9f, 1, 1.8f), Vec3(0, 0.55f, 0)).isTrigger = true;
  AddSound(boar, sounds::Grunt(), 0.8f).spatialBlend = 1;
  AddBoarModel(boar);
  AddBoarStates(boar);
  auto& one = boar.Add<SanglierOne>();
  one.ID = id;
  return one;
}

}  // namespace cs::kinds
