/*
 * Builds computer-driven cars and the closed waypoint loops they follow. AddMissionCar puts the
 * body, box collider, sound and model on one object, then a SimpleCarPhysic that refers to four
 * wheel colliders, and last the AICarController it returns. The caller finishes the job on that
 * controller by setting speed, laps or behaviour and assigning the container made by AddRoute.
 */
#include "content/kinds/mission_cars.h"

#include "content/cars/car_model.h"
#include "content/kinds/kind_pieces.h"
#include "content/sound/sounds.h"
#include "content/vehicle/ai_car_parts.h"
#include "content/vehicle/effects.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/actors/simple_car_physic.h"
#include "game/vehicle/ai/ai_waypoints_container.h"

namespace cs::kinds {
namespace {

constexpr float kGroundClearance = 0.28f;
constexpr float kDropHeight = 0.4f;

constexpr FrictionCurve kForwardGrip = {0.4f, 1, 0.8f, 0.8f, 1.4f};
constexpr FrictionCurve kSidewaysGrip = {0.25f, 1.2f, 0.8f, 0.9f, 1.4f};
constexpr CrashSmoke kSmoke = {
    .rate = 18, .maxParticles = 50, .longestLife = 2.8f, .fastestRise = 2.2f, .largestPuff = 1.2f};

WheelCollider& AddWheel(SceneObject& car, const cars::CarLayout& layout, cars::WheelIndex index) {
  return AddAiWheel(car, layout, index, kForwardGrip, kSidewaysGrip);
}

}  // namespace

AICarController& AddMissionCar(SceneObject& parent, std::string name, const Pose& pose, cars::Kind kind,
                               cars::PaintName paint) {
  const cars::CarLayout& layout = cars::LayoutOf(kind);
  // Starts 0.4 above the ground under the pose, so that the wheels do not begin inside the road
  // and the car settles onto them.
  SceneObject& car = parent.AddChild(std::move(name), Ground(pose.position) + kDropHeight * kUp, pose.rotation);
  car.SetLayer(Layer::Load);
  auto& body = car.Add<Body>();
  body.mass = 1200;
  body.angularDrag = 0.5f;
  Bounds box = layout.bounds;
  // Raises the underside so that the wheel colliders, not the box, carry the car. Size and centre
  // are read afterwards and follow the change: a top at 1.40 gives a box 1.12 high, centred at
  // 0.84.
  box.min.y = kGroundClearance;
  car.Add<BoxCollider>(box.Size(), box.Center());
  AudioSource& engine = AddSpatialSound(car, sounds::EngineIdle(sounds::Voice::Four), 60);
  engine.volume = 0.6f;
  engine.loop = engine.playOnEnable = true;
  AddContactShadow(car, layout);
  cars::BuildTrafficModel(car.AddChild("Model"), kind, cars::Paints()[int(paint)].base);

  auto& physic = car.Add<SimpleCarPhysic>();
  physic.EngineTorque = 900;
  physic.brakeTorque = 1400;
  physic.CoM = car.AddChild("CoM", {0, 0.35f, 0.1f});
  physic.FrontWheels = {AddWheel(car, layout, cars::kFrontLeft), AddWheel(car, layout, cars::kFrontRight)};
  physic.BackWheels = {AddWheel(car, layout, cars::kRearLeft), AddWheel(car, layout, cars::kRearRight)};

  auto& driver = car.Add<AICarController>();
  driver.allCollider = {car};
  driver.obstacleLayers =
      MaskOf(Layer::World, Layer::Load, Layer::SmallObject, Layer::MediumObject, Layer::LargeObject, Layer::Wall);
  driver.crashedSmokes = AddCrashSmoke(car, layout, kSmoke);
  driver.SteerACC = 2.5f;
  driver.SteerATT = 4;
  // Only a default: the follow and shake-off kinds overwrite it with a slightly longer wait.
  driver.waitBegin = kCountdown;
  if (kind == cars::Kind::Police) {
    Gyrophare& bar = AddLightBar(car, layout);
    bar.isActive = true;
    driver.Gyrophare = bar.Object();
  }
  return driver;
}

Quorv1_AIWaypointsContainer& AddRoute(SceneObject& parent, std::span<const Vec3> points) {
  SceneObject& object = parent.AddChild("Route");
  auto& route = object.Add<Quorv1_AIWaypointsContainer>();
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The modulo closes the loop: with four points, index 3 faces index 0. An empty span never
    // gets here, so there is no modulo by zero.
    const Vec3 here = points[i], next = points[(i + 1) % count];
    const Vec3 along = Flat(next - here);
    // A lone point, or two in a row at the same spot on the map, gives no direction to look in, so
    // the waypoint keeps the identity rotation.
    const Quat facing = LengthSquared(along) > 0 ? LookRotation(along) : Quat{};
    route.waypoints.emplace_back(object.AddChild("Waypoint", here, facing));
  }
  return route;
}

}  // namespace cs::kinds
