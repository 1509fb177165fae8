#include "content/cars/car_model.h"
#include "content/driving/drift_world/drift_world.h"
#include "content/driving/effects.h"
#include "content/driving/fuel.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/on_trigger_cash.h"
#include "game/missions/drift_world/track_components.h"
#include "packages/arcade_ai/arcade_driver.h"
#include "packages/arcade_ai/waypoint_circuit.h"
#include "packages/hud_marker/hud_marker.h"

namespace cs {
namespace {

using world::District;

constexpr float kOfferAt = 90, kQuarryAt = 125;  // metres from the track's line

struct Chase {
  District track;
  cars::Kind car;
  Color paint;
  float topSpeed;  // metres a second
};

constexpr Chase kChases[OnTriggerCash::kChaseCount] = {
    {District::Docker, cars::Kind::Van, palette::kGraphite, 13},
    {District::Parking, cars::Kind::Saloon, palette::kViolet, 14},
    {District::Home, cars::Kind::Pickup, palette::kRed, 15},
    {District::Church, cars::Kind::Muscle, palette::kRubber, 16},
    {District::Forest, cars::Kind::Rally, palette::kLime, 17},
};

void BuildQuarryBadge(SceneObject& root) {
  using namespace ui;
  root.Add<UiCanvas>().sortOrder = kOrderHud;
  SceneObject& badge = Panel(root, "Badge", Sized(116, 46), kGlass, 10);
  Label(badge, "", Strip(Align::Top, 26, 2), kNumber.Sized(20));
  SliderBar(badge, "Health", Strip(Align::Bottom, 10, 8, 10), kBad).SetValue(1, Notify::No);
}

void AddSlidingBody(SceneObject& car, const Bounds& bodywork) {
  static const auto ice = std::make_shared<const SurfaceMaterial>(SurfaceMaterial{"Sliding", 0, 0});
  auto& body = car.Add<Body>();
  body.mass = 1100;
  body.constraints = Body::kFreezePitch | Body::kFreezeRoll;
  // It rides on a ball, with its bodywork clear of any slope.
  car.Add<SphereCollider>(0.6f, Vec3(0, 0.6f, 0)).material = ice;
  car.Add<BoxCollider>(Vec3(bodywork.Size().x, 0.8f, bodywork.Size().z), Vec3(0, 0.85f, 0)).material = ice;
  car.AddChild("Hull", {0, 0.8f, 0})
      .SetTag("NewAICar")
      .Add<BoxCollider>(bodywork.Size() + Vec3(0.6f, 0, 0.7f))
      .isTrigger = true;
}

SceneObject& AddWreckage(SceneObject& car) {
  SceneObject& wreckage = car.AddChild("Explosion");
  wreckage.SetActive(false);
  AddSound(wreckage, sounds::Explosion()).playOnEnable = true;
  AddBurst(wreckage, palette::kYellow, palette::kRed, 80, 14).startSize = {0.6f, 1.6f};
  AddWreckSmoke(wreckage);
  return wreckage;
}

void BuildQuarry(SceneObject& car, const Chase& chase) {
  auto& driver = car.Add<ArcadeDriver>();
  driver.topSpeed = chase.topSpeed;
  driver.model = car.AddChild("Model");
  cars::BuildTrafficModel(*driver.model, chase.car, chase.paint);
  AddSlidingBody(car, cars::LayoutOf(chase.car).bounds);

  auto& health = car.Add<AIHealth>();
  health.ExplosionParticles = AddWreckage(car);
  health.HNE = car.Add<HudMarker>();
  health.HNE->badge = {"QuarryBadge", BuildQuarryBadge};

  auto& quarry = car.Add<AiCar>();
  quarry.Ai_Car = quarry.target = car;
  quarry.BlastPartical = health.ExplosionParticles;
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

WaypointCircuit& AddCircuit(SceneObject& chaseObjects, const world::Track& track) {
  SceneObject& object = chaseObjects.AddChild("Circuit");
  object.SetActive(false);
  auto& circuit = object.Add<WaypointCircuit>();
  circuit.points = track.line.Points();
  circuit.points.pop_back();
  AddFuelGates(object, track);
  return circuit;
}

}  // namespace

void AddChases(TrackComponents& driftWorld, const world::Layout& layout) {
  SceneObject& offers = driftWorld.Checkpoints->AddChild("ChaseMissionpoints");
  SceneObject& chaseObjects = SceneObject::Create("ChaseMissionObject");
  chaseObjects.SetActive(false);
  driftWorld.ChaseMissionpoints = offers;
  driftWorld.ChaseMissionObject = chaseObjects;
  AddArrow(chaseObjects);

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
    driftWorld.WaypointsMsissionChase2.push_back(AddCircuit(chaseObjects, track));
    driftWorld.MissionChaseCars.push_back({"ChaseCar", [&chase](SceneObject& car) { BuildQuarry(car, chase); }});
  }
}

}  // namespace cs
