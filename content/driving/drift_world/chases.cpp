#include "content/cars/car_model.h"
#include "content/driving/drift_world/drift_world.h"
#include "content/driving/effects.h"
#include "content/driving/fuel.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/vehicle/drivable_car.h"
#include "content/world/layout.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/on_trigger_cash.h"
#include "game/missions/drift_world/track_components.h"
#include "game/vehicle/ai/ai_car_controller.h"
#include "game/vehicle/ai/ai_waypoints_container.h"
#include "packages/arcade_ai/arcade_driver.h"
#include "packages/arcade_ai/waypoint_circuit.h"
#include "packages/hud_marker/hud_marker.h"

namespace cs {
namespace {

using world::District;

constexpr float kOfferAt = 90, kQuarryAt = 125;  // metres from the track's line
constexpr float kWaypointStep = 20;              // metres along the line
constexpr int kWaypointReach = 14;               // metres: the bends are tight

/// How a quarry is driven: by the vehicle family's AI driver, stopped by the fifth ram, or by the arcade package,
/// wrecked by the seventh.
enum class Quarry { kSimulated, kArcade };

struct Chase {
  District track;
  cars::Kind car;
  Color paint;
  float topSpeed;  // km/h
  Quarry quarry = Quarry::kSimulated;
};

constexpr Chase kChases[OnTriggerCash::kChaseCount] = {
    {District::Docker, cars::Kind::Wagon, palette::kGraphite, 50},
    {District::Parking, cars::Kind::Saloon, palette::kViolet, 55},
    {District::Home, cars::Kind::Pickup, palette::kRed, 60},
    {District::Church, cars::Kind::Muscle, palette::kRubber, 65},
    {District::Forest, cars::Kind::Rally, palette::kLime, 50, Quarry::kArcade},
};

/// The quarry's way round its track: the waypoints its driver makes for, and the asphalt that its planner may use.
struct Route {
  Ref<WaypointCircuit> circuit;
  Ref<Quorv1_AIWaypointsContainer> waypoints;
};

/// The distance to the quarry, and the health that rams take from an arcade one.
void BuildQuarryBadge(SceneObject& root, bool health) {
  using namespace ui;
  root.Add<UiCanvas>().sortOrder = kOrderHud;
  SceneObject& badge = Panel(root, "Badge", Sized(116, health ? 46 : 34), kGlass, 10);
  Label(badge, "", health ? Strip(Align::Top, 26, 2) : Fill(2), kNumber.Sized(20));
  if (health) SliderBar(badge, "Health", Strip(Align::Bottom, 10, 8, 10), kBad).SetValue(1, Notify::No);
}

/// Rams count when the player's car reaches into this, a little outside the bodywork.
void AddRamTrigger(SceneObject& car, const Bounds& bodywork, const char* tag) {
  car.AddChild("Hull", {0, 0.8f, 0}).SetTag(tag).Add<BoxCollider>(bodywork.Size() + Vec3(0.6f, 0, 0.7f)).isTrigger =
      true;
}

void AddSlidingBody(SceneObject& car, const Bounds& bodywork) {
  static const auto ice = std::make_shared<const SurfaceMaterial>(SurfaceMaterial{"Sliding", 0, 0});
  auto& body = car.Add<Body>();
  body.mass = 1100;
  body.constraints = Body::kFreezePitch | Body::kFreezeRoll;
  // It rides on a ball, with its bodywork clear of any slope.
  car.Add<SphereCollider>(0.6f, Vec3(0, 0.6f, 0)).material = ice;
  car.Add<BoxCollider>(Vec3(bodywork.Size().x, 0.8f, bodywork.Size().z), Vec3(0, 0.85f, 0)).material = ice;
}

SceneObject& AddWreckage(SceneObject& car) {
  SceneObject& wreckage = car.AddChild("Explosion");
  wreckage.SetActive(false);
  AddSound(wreckage, sounds::Explosion()).playOnEnable = true;
  AddBurst(wreckage, palette::kYellow, palette::kRed, 80, 14).startSize = {0.6f, 1.6f};
  AddWreckSmoke(wreckage);
  return wreckage;
}

/// A simulated car that the AI driver takes round the track at its chase's speed.
void BuildSimulatedQuarry(SceneObject& car, const Chase& chase, const Route& route) {
  BuildDrivableCar(car, int(chase.car), {.aiDriven = true, .paint = chase.paint});
  auto& driver = car.Add<Quorv1_AICarController>();
  driver.waypointsContainer = route.waypoints;
  driver.nextWaypointPassRadius = kWaypointReach;
  driver.limitSpeed = true;
  driver.maximumSpeed = chase.topSpeed;
  AddRamTrigger(car, cars::LayoutOf(chase.car).bounds, "AiCar");
  car.Add<HudMarker>().badge = {"QuarryBadge", [](SceneObject& root) { BuildQuarryBadge(root, false); }};
}

/// A sliding car that the arcade package drives round its circuit, whose health bar the rams empty.
void BuildArcadeQuarry(SceneObject& car, const Chase& chase) {
  auto& driver = car.Add<ArcadeDriver>();
  driver.topSpeed = chase.topSpeed / 3.6f;
  driver.model = car.AddChild("Model");
  cars::BuildTrafficModel(*driver.model, chase.car, chase.paint);
  AddSlidingBody(car, cars::LayoutOf(chase.car).bounds);
  AddRamTrigger(car, cars::LayoutOf(chase.car).bounds, "NewAICar");
  auto& health = car.Add<AIHealth>();
  health.HNE = car.Add<HudMarker>();
  health.HNE->badge = {"QuarryBadge", [](SceneObject& root) { BuildQuarryBadge(root, true); }};
}

void BuildQuarry(SceneObject& car, const Chase& chase, const Route& route) {
  if (chase.quarry == Quarry::kSimulated) {
    BuildSimulatedQuarry(car, chase, route);
  } else {
    BuildArcadeQuarry(car, chase);
  }
  auto& quarry = car.Add<AiCar>();
  quarry.Ai_Car = quarry.target = car;
  quarry.BlastPartical = AddWreckage(car);
  if (const Ref<AIHealth> health = car.Get<AIHealth>()) health->ExplosionParticles = quarry.BlastPartical;
}

/// Hovers over the player's car and points at the quarry.
void AddArrow(SceneObject& chaseObjects) {
  MeshBuilder shape;
  shape.Tint(ui::kAccent).Prism({{0, 0.55f}, {0.34f, -0.35f}, {0, -0.15f}, {-0.34f, -0.35f}}, 0, 0.1f);
  SceneObject& arrow = chaseObjects.AddChild("Arrow");
  arrow.Add<MeshRenderer>(shape.Build(), materials::Glowing()).castShadows = false;
  arrow.Add<ArrowControll>();
  ui::EachFrame(arrow, [&arrow] { arrow.SetPosition(PlayerVehicle::Find()->Object().Position() + 1.75f * kUp); });
}

/// The track's asphalt and a margin on either side, as ground for the quarries' path planner: a quarry rammed off
/// the road must still find its way back.
void AddTrackSurface(MeshBuilder& ground, const world::Track& track) {
  constexpr float kStep = 4, kMargin = 8;  // metres
  const world::CentreLine& line = track.line;
  const float half = track.width / 2 + kMargin;
  for (float at = 0; at < line.Length(); at += kStep) {
    const float next = std::min(at + kStep, line.Length());
    ground.Quad(line.PointAt(at, -half), line.PointAt(next, -half), line.PointAt(next, half), line.PointAt(at, half));
  }
}

Route AddRoute(SceneObject& chaseObjects, const world::Track& track) {
  SceneObject& object = chaseObjects.AddChild("Circuit");
  object.SetActive(false);
  auto& circuit = object.Add<WaypointCircuit>();
  circuit.points = track.line.Points();
  circuit.points.pop_back();
  auto& waypoints = object.Add<Quorv1_AIWaypointsContainer>();
  for (float at = kQuarryAt + kWaypointStep; at < kQuarryAt + track.line.Length(); at += kWaypointStep)
    waypoints.waypoints.push_back(object.AddChild("Waypoint", track.line.PointAt(std::fmod(at, track.line.Length()))));
  AddFuelGates(object, track);
  return {circuit, waypoints};
}

}  // namespace

void AddChases(TrackComponents& driftWorld, const world::Layout& layout) {
  SceneObject& offers = driftWorld.Checkpoints->AddChild("ChaseMissionpoints");
  SceneObject& chaseObjects = SceneObject::Create("ChaseMissionObject");
  chaseObjects.SetActive(false);
  driftWorld.ChaseMissionpoints = offers;
  driftWorld.ChaseMissionObject = chaseObjects;
  AddArrow(chaseObjects);
  MeshBuilder tracks;

  for (int id = 0; id < OnTriggerCash::kChaseCount; ++id) {
    const Chase& chase = kChases[id];
    const world::Track& track = layout.TrackOf(chase.track);
    const Vec3 place = track.line.PointAt(kOfferAt, track.width / 2 - 2);
    SceneObject& offer = AddOfferPoint(offers, OnTriggerCash::ChaseTag(id), place, "local_police", ui::kCool);
    SceneObject& marker = *offer.Child(0);
    offer.Add<ChaseMissionObject>().chaseObject = marker;
    ui::WhenShown(offer, [&marker] { marker.SetActive(true); });

    const Pose start = track.line.PoseAt(kQuarryAt);
    const Quat heading = Euler(0, HeadingOf(start.rotation * kForward), 0);
    driftWorld.PosForMsissionChase.push_back(
        chaseObjects.AddChild("QuarryStart", start.position + 0.05f * kUp, heading));
    AddTrackSurface(tracks, track);
    const Route route = AddRoute(chaseObjects, track);
    driftWorld.WaypointsMsissionChase2.push_back(route.circuit);
    driftWorld.MissionChaseCars.push_back(
        {"ChaseCar", [&chase, route](SceneObject& car) { BuildQuarry(car, chase, route); }});
  }
  // One planner's ground for all five: a chase's scenery shows every circuit that has been raced.
  chaseObjects.AddChild("Tracks").Add<NavigationMesh>().ground = tracks.Build();
}

}  // namespace cs
