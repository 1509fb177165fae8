/*
 * Builds a fixed fleet of traffic cars under one container and adds the spawner that works with
 * them. BuildCar puts body, collider, engine sound, shadow and driving logic on the car itself,
 * and hangs two models beneath it, of which only the real one has wheel colliders. Cars are left
 * switched off, and nothing here switches them on.
 */
#include "content/traffic/traffic.h"

#include "content/cars/car_model.h"
#include "content/cars/customisation.h"
#include "content/sound/sounds.h"
#include "content/vehicle/ai_car_parts.h"
#include "content/vehicle/effects.h"
#include "game/missions/actors/ts_simple_car.h"
#include "packages/traffic/traffic_ai.h"
#include "packages/traffic/traffic_spawner.h"

namespace cs {
namespace {

using cars::CarLayout;
using cars::Kind;
using enum cars::PaintName;

struct FleetCar {
  Kind kind;
  cars::PaintName paint;
};

// Each entry makes one car, so repeating a kind makes it more common: there are three hatchbacks
// and two equal taxis, but one police car.
constexpr FleetCar kFleet[] = {
    {Kind::Hatchback, Red}, {Kind::Hatchback, Teal},  {Kind::Hatchback, White}, {Kind::Saloon, Steel},
    {Kind::Saloon, Blue},   {Kind::Saloon, Graphite}, {Kind::Wagon, Green},     {Kind::Wagon, White},
    {Kind::Pickup, Orange}, {Kind::Pickup, Steel},    {Kind::Van, White},       {Kind::Van, Blue},
    {Kind::Taxi, Yellow},   {Kind::Taxi, Yellow},     {Kind::Coupe, Violet},    {Kind::Police, White},
};

constexpr float kGroundClearance = 0.28f;
constexpr float kShadowLift = 0.05f;  // an imposter rides a little low uphill

void AddBody(SceneObject& car, const CarLayout& layout) {
  auto& body = car.Add<Body>();
  body.mass = 1100;
  body.angularDrag = 0.5f;

  static const auto kBodywork = std::make_shared<const SurfaceMaterial>(SurfaceMaterial{"Bodywork", 0.3f});
  Bounds box = layout.bounds;
  // Raising only the bottom keeps the box off the road and leaves the roof in place. Size and
  // centre both follow: a roof at 1.48 gives a height of 1.2 and a centre at 0.88.
  box.min.y = kGroundClearance;
  car.Add<BoxCollider>(box.Size(), box.Center()).material = kBodywork;
}

constexpr FrictionCurve kForwardGrip = {0.25f, 1, 0.8f, 0.7f, 1.2f};
constexpr FrictionCurve kSidewaysGrip = {0.2f, 1, 0.8f, 0.7f, 1.2f};
// Puffs at 15 a second that live up to 2.6 seconds come to 39 at once, just inside the cap of 40.
// Raise the cap along with either value.
constexpr CrashSmoke kSmoke = {
    .rate = 15, .maxParticles = 40, .longestLife = 2.6f, .fastestRise = 2.f, .largestPuff = 1.1f};

WheelCollider& AddWheel(SceneObject& parent, const CarLayout& layout, cars::WheelIndex index) {
  return AddAiWheel(parent, layout, index, kForwardGrip, kSidewaysGrip);
}

void AddEngineSound(SceneObject& car) {
  AudioSource& engine = AddSpatialSound(car, sounds::EngineIdle(sounds::Voice::Four), 45);
  engine.volume = 0.5f;
  engine.loop = engine.playOnEnable = true;
}

void BuildCar(SceneObject& object, const FleetCar& model) {
  const CarLayout& layout = cars::LayoutOf(model.kind);
  // Switched off before any part is added, so the car is not active while half built.
  object.SetTag("TrafficCar").SetActive(false);
  AddBody(object, layout);
  AddEngineSound(object);
  AddContactShadow(object, layout).SetLocalPosition(kUp * kShadowLift);
  object.Add<TrafficNavigation>();
  object.Add<TrafficAI>().speedScale = TSSimpleCar::kSpeedReportScale;

  auto& car = object.Add<TSSimpleCar>();
  car.carCanCrash = true;
  car.EngineTorque = 750;
  car.brakeTorque = 700;
  car.CoM = object.AddChild("CoM", {0, 0.4f, 0.1f});
  car.crashedSmokes = AddCrashSmoke(object, layout, kSmoke);

  SceneObject& real = object.AddChild("RealCar");
  SceneObject& imposter = object.AddChild("ImposterCar");
  // The paint's name serves as an index, so its enum must keep the order of the paint table.
  const Color paint = cars::Paints()[int(model.paint)].base;
  cars::BuildTrafficModel(real, model.kind, paint);
  // Same kind and paint as the real model, so that the two look alike.
  cars::BuildTrafficModel(imposter, model.kind, paint);
  car.RealCar = real;
  car.ImposterCar = imposter;
  car.FrontWheels = {AddWheel(real, layout, cars::kFrontLeft), AddWheel(real, layout, cars::kFrontRight)};
  car.BackWheels = {AddWheel(real, layout, cars::kRearLeft), AddWheel(real, layout, cars::kRearRight)};
}

}  // namespace

SceneObject& AddTraffic(const TrafficLanes& lanes) {
  SceneObject& container = SceneObject::Create("TrafficCarsContainer");
  for (const FleetCar& model : kFleet) BuildCar(container.AddChild("TrafficCar"), model);
  // Added last, when the container already holds the whole fleet.
  container.Add<TrafficSpawner>(lanes);
  return container;
}

}  // namespace cs
