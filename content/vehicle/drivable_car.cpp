/*
 * Builds a complete simulated car on a root object from a row of kPerformance and the layout of
 * the same index. BuildDrivableCar makes the visible model first, then the body and collider, then
 * the controller, which Tune and AddWheels fill in; lamps, exhausts and the shadow come last.
 * Physics parts hang on the root, while lamps and exhausts hang on the model's chassis. Mass runs
 * through it all, scaling inertia, springs, dampers and brakes against kTunedMass.
 */
#include "content/vehicle/drivable_car.h"

#include "content/cars/car_model.h"
#include "content/sound/sounds.h"
#include "content/vehicle/car_lamps.h"
#include "content/vehicle/effects.h"
#include "engine/physics/body.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/visuals/shadow_rot_const.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;
using sounds::Voice;

// One row per car, found by index, so the table's order must match cars::Kind. std::array accepts
// too few rows and fills the rest with zeros, so a new kind without a row would compile and get a
// mass of 0.
struct Performance {
  float mass;      // kg
  float torque;    // N m
  float topSpeed;  // km/h
  Voice voice;
  bool turbo = false;
};

/// In the order of cars::Kind, which is that of price.
constexpr std::array<Performance, cars::kPlayerCarCount> kPerformance{{
    {1350, 3000, 220, Voice::Four},          // hatchback
    {1340, 3050, 226, Voice::Four, true},    // coupe
    {1450, 3400, 232, Voice::Six},           // saloon
    {1520, 3700, 238, Voice::Eight},         // muscle
    {1500, 3750, 244, Voice::Six, true},     // wagon
    {1650, 4300, 250, Voice::Eight},         // pickup
    {1180, 3100, 258, Voice::Six},           // roadster
    {1260, 3450, 266, Voice::Four, true},    // rally
    {1400, 4000, 280, Voice::Eight, true},   // GT
    {1360, 4150, 300, Voice::Racing, true},  // supercar
}};

// The handling was tuned on the first car. The others scale its springs, brakes and inertia by their mass.
constexpr float kTunedMass = 1350;
constexpr float kSuspensionTravel = 0.2f;  // metres
constexpr float kGroundClearance = 0.25f;  // of the collider
constexpr float kColliderHeight = 1;

void AddBody(SceneObject& root, const cars::CarLayout& layout, float mass) {
  auto& body = root.Add<Body>();
  body.mass = mass;
  // The 1650 kg pickup gets 1650 / 1350 = 1.22 times the tuned inertia, about (2200, 2444, 733).
  body.inertia = Vec3(1800, 2000, 600) * (mass / kTunedMass);
  body.drag = 0.05f;
  body.angularDrag = 0.5f;

  // One material shared by all cars, made on the first call.
  static const auto bodywork = std::make_shared<const SurfaceMaterial>(SurfaceMaterial{"Bodywork", 0.3f});
  const Vec3 size = layout.bounds.Size();
  // The box takes its width and length from the bounds but not its height: it spans 0.25 to 1.25 m
  // above the road, which leaves the wheels to carry the car.
  const Vec3 center = Flat(layout.bounds.Center()) + kUp * (kGroundClearance + kColliderHeight / 2);
  root.Add<BoxCollider>(Vec3(size.x, kColliderHeight, size.z), center).material = bodywork;
}

Quorv1_WheelCollider& AddWheel(SceneObject& folder, const char* name, Vec3 center, float radius, float mass) {
  // Raised by half the travel, 0.1 m, so that the wheel is at its layout height when the spring is
  // half out.
  SceneObject& object = folder.AddChild(name, center + kUp * (kSuspensionTravel / 2));
  auto& tyre = object.Add<WheelCollider>();
  tyre.radius = radius;
  tyre.suspensionDistance = kSuspensionTravel;
  // Spring and load both grow with the mass, so a heavy car sinks no deeper on its springs than a
  // light one.
  tyre.spring = 40000 * mass / kTunedMass;
  tyre.damper = 3500 * mass / kTunedMass;
  tyre.forceAppPointDistance = 0.15f;
  tyre.forwardFriction = {0.25f, 1, 0.8f, 0.6f, 1.4f};
  // Positive z is the front. The fourth value is the only setting that differs between the axles.
  tyre.sidewaysFriction = {0.4f, 1, 0.8f, center.z > 0 ? 0.75f : 0.65f, 1.5f};
  return object.Add<Quorv1_WheelCollider>();
}

void AddWheels(Car& car, const cars::CarModel& model, const cars::CarLayout& layout, float mass) {
  // The folder has no offset of its own, so the layout's positions hold in it as they do on the
  // root.
  SceneObject& folder = car.Object().AddChild("Wheel Colliders");
  const auto add = [&](const char* name, cars::WheelIndex index) -> Quorv1_WheelCollider& {
    return AddWheel(folder, name, layout.wheels[index], layout.wheelRadius, mass);
  };
  car.FrontLeftWheelCollider = add("Wheel_FL", cars::kFrontLeft);
  car.FrontRightWheelCollider = add("Wheel_FR", cars::kFrontRight);
  car.RearLeftWheelCollider = add("Wheel_RL", cars::kRearLeft);
  car.RearRightWheelCollider = add("Wheel_RR", cars::kRearRight);
  // The same index picks the collider and the visible wheel; mixing them would move the wrong
  // wheel.
  car.FrontLeftWheelTransform = model.wheels[cars::kFrontLeft];
  car.FrontRightWheelTransform = model.wheels[cars::kFrontRight];
  car.RearLeftWheelTransform = model.wheels[cars::kRearLeft];
  car.RearRightWheelTransform = model.wheels[cars::kRearRight];
}

void Tune(Car& car, const Performance& performance) {
  // A low centre of mass, 0.45 m up and 0.1 m ahead of the origin, resists rolling over.
  car.COM = car.Object().AddChild("COM", {0, 0.45f, 0.1f});
  car.engineTorque = performance.torque;
  car.brakeTorque = 2000 * performance.mass / kTunedMass;
  car.maxspeed = performance.topSpeed;
  car.useTurbo = performance.turbo;
  car.gearShiftingDelay = 0.15f;
  car.highspeedsteerAngle = 25;
  car.antiRollFrontHorizontal = car.antiRollRearHorizontal = 10000;
  car.ESP = false;  // its braking replaces the driver's, the handbrake included

  car.engineStartClip = sounds::EngineStart(performance.voice);
  car.engineClipOn = sounds::EngineOn(performance.voice);
  car.engineClipOff = sounds::EngineOff(performance.voice);
  car.engineClipIdle = sounds::EngineIdle(performance.voice);
}

void AddShadow(SceneObject& root, const cars::CarLayout& layout) {
  SceneObject& holder = root.AddChild("Shadow", {}, Euler(90, 0, 0));
  holder.Add<Quorv1_ShadowRotConst>();
  // This turn cancels the holder's, so the patch starts flat on the road while the holder keeps
  // its 90 degree tilt.
  AddContactShadow(holder, layout).SetLocalEulerAngles({-90, 0, 0});
}

}  // namespace

Car& BuildDrivableCar(SceneObject& root, int carIndex, const DrivableCarOptions& options) {
  // Throws on an index outside the table, before anything has been added to the root.
  const Performance& performance = kPerformance.at(carIndex);
  const cars::CarLayout& layout = cars::LayoutOf(cars::Kind(carIndex));
  cars::CarLook look = options.look;
  // Replaces whatever kind the caller left in the look, so that model, layout and performance
  // agree.
  look.kind = cars::Kind(carIndex);
  const cars::CarModel model = cars::BuildCarModel(root, look);
  // Recolours only the body's first material.
  if (options.paint) model.body->materials.front()->SetColor(*options.paint);
  AddBody(root, layout, performance.mass);

  auto& car = root.Add<Car>();
  car.AIController = options.aiDriven;
  car.chassis = model.chassis;
  car.deformableMeshFilters = model.dentable;
  car.damageRadius = 1;  // contacts come at the collider's corners, outside the rounded body
  car.maximumDamage = 0.25f;
  Tune(car, performance);
  AddWheels(car, model, layout, performance.mass);

  AddCarLamps(model, layout);
  for (const Vec3& mouth : layout.exhausts) AddExhaust(*model.chassis, mouth);
  if (options.contactShadow) AddShadow(root, layout);
  return car;
}

}  // namespace cs
