#include "content/kinds/kind_pieces.h"
#include "content/kinds/kind_scene.h"
#include "content/kinds/mission_cars.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/world/layout.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/kinds/check_main.h"
#include "game/missions/kinds/check_warn.h"
#include "game/missions/kinds/course_runs.h"
#include "game/missions/markers/end_mission.h"
#include "game/vehicle/ai/ai_waypoints_container.h"

namespace cs {
namespace {

using world::District;

constexpr float kRingRadius = 4.5f;

/// Zones just off the course on both sides, in lengths along it, that count as a touched cone.
void AddBorders(SceneObject& rings, const world::Track& track) {
  constexpr float kLength = 12, kDepth = 3, kClear = 1.5f;  // metres
  const float length = track.line.Length();
  for (float along = 0.5f * kLength; along < length; along += kLength) {
    for (const float side : {-1.f, 1.f}) {
      const Pose pose = track.line.PoseAt(along, side * (0.5f * track.width + kClear + 0.5f * kDepth));
      SceneObject& border = rings.AddChild("Border", kinds::Ground(pose.position), pose.rotation);
      border.Add<BoxCollider>(Vec3(kDepth, 2, kLength), Vec3(0, 1, 0)).isTrigger = true;
      border.Add<GrassTouched>();
    }
  }
}

/// A slalom round the car park's circuit: rings that swing from side to side, with a cone outside each.
void BuildCheckCourse(SceneObject& piece) {
  const world::Track& track = world::Island().TrackOf(District::Parking);
  auto& course = kinds::AddMission<CheckMain>(piece);
  SceneObject& rings = piece.AddChild("Checkpoints");
  const float length = track.line.Length();
  constexpr int kRings = 10;
  CheckWarn* previous = nullptr;
  for (int i = 0; i < kRings; ++i) {
    const float along = length * (0.06f + 0.86f * float(i) / float(kRings - 1));
    const float side = (i % 2 ? 1.f : -1.f) * 0.2f * track.width;
    CheckWarn& ring = kinds::AddRing(rings, track.line.PoseAt(along, side), kRingRadius, previous);
    if (!previous) course.firstCheck = ring;
    previous = &ring;
    kinds::AddCone(rings, track.line.PointAt(along, side + (side > 0 ? 1 : -1) * (kRingRadius + 1.2f)), true);
    kinds::AddCone(rings, track.line.PointAt(along + 2, side + (side > 0 ? 1 : -1) * (kRingRadius + 1.2f)), true);
  }
  AddBorders(rings, track);
  for (const float share : {0.28f, 0.61f})
    kinds::AddStar<CheckStar>(course.Object(), track.line.PointAt(length * share));
  kinds::AddEndZone(piece, track.line.PointAt(length * 0.97f), false);
  kinds::AddForcedPose(course, track.respawn);
}

/// A warehouse hall over the docks circuit: two long walls at the kerbs and a roof, open at both ends.
SceneObject& AddWarehouse(SceneObject& piece, const world::Track& track, float from, float length) {
  const Pose middle = track.line.PoseAt(from + 0.5f * length);
  SceneObject& hall = piece.AddChild("Warehouse", kinds::Ground(middle.position), middle.rotation);
  const float half = 0.5f * track.width + 1.5f;
  constexpr float kHeight = 7, kWall = 0.5f;
  MeshBuilder walls;
  walls.Tint(palette::kBrick);
  for (const float side : {-1.f, 1.f}) walls.Block({side * (half + 0.5f * kWall), -1, 0}, {kWall, kHeight + 1, length});
  walls.Tint(palette::kSlate).Box({0, kHeight + 0.2f, 0}, {2 * half + 2, 0.4f, length + 2});
  walls.Tint(palette::kLamplight);
  for (float z = -0.5f * length + 5; z < 0.5f * length; z += 10) walls.Box({0, kHeight - 0.1f, z}, {3, 0.12f, 0.6f});
  hall.Add<MeshRenderer>(walls.Build(), materials::Matte());
  for (const float side : {-1.f, 1.f}) {
    SceneObject& wall = hall.AddChild("Wall", {side * (half + 0.5f * kWall), 0, 0});
    wall.SetLayer(Layer::World);
    wall.Add<BoxCollider>(Vec3(kWall, 2 * kHeight, length), Vec3(0, 0, 0));
  }
  return hall;
}

/// A money bag to pick up: a plump sack tied at the top.
void AddMoneyBag(SceneObject& mission, Vec3 ground) {
  SceneObject& bag = kinds::StarObject(mission, ground);
  SceneObject& model = *bag.FindChild("Model");
  model.Get<MeshRenderer>()->SetEnabled(false);
  MeshBuilder sack;
  sack.Tint(palette::kDryGrass).Ellipsoid({0, 0, 0}, {0.7f, 0.8f, 0.7f}, 12);
  sack.Tint(palette::kBark).Cylinder({0, 0.7f, 0}, {0, 1, 0}, 0.2f, 8);
  sack.Tint(palette::kGreen).Box({0, 0.1f, 0.66f}, {0.5f, 0.5f, 0.05f});
  model.AddChild("Sack").Add<MeshRenderer>(sack.Build(), materials::Matte());
  bag.Add<ParcoursStar>();
}

// Two money bags in a docks warehouse, and the getaway beyond it.
void BuildBuildingRun(SceneObject& piece) {
  const world::Track& track = world::Island().TrackOf(District::Docker);
  auto& run = kinds::AddMission<ParcoursMain>(piece);
  const float length = track.line.Length();
  const float hallFrom = 0.2f * length, hallLength = 60;
  SceneObject& hall = AddWarehouse(piece, track, hallFrom, hallLength);
  run.ActiveThisone = hall;
  for (const float share : {0.3f, 0.75f})
    AddMoneyBag(run.Object(), track.line.PointAt(hallFrom + share * hallLength, share < 0.5f ? -2.f : 2.f));
  const kinds::EndZone end = kinds::AddEndZone(piece, track.line.PointAt(0.55f * length), true, 10);
  end.zone->onArrival.Add(run, &ParcoursMain::MissionOK);
  run.EndMission = end.object;
  // Over the containers round it, at the hall's near door and down its length.
  const Vec3 door = kinds::Ground(track.line.PointAt(hallFrom));
  kinds::AddFlyBy(run, door + track.line.PoseAt(hallFrom).rotation * Vec3(-18, 24, -34), hall.Position());
  kinds::AddForcedPose(run, track.respawn);
}

// The friend drives round the home circuit to the meeting place; stars lie on the way.
void BuildParkingRun(SceneObject& piece) {
  const world::Track& track = world::Island().TrackOf(District::Home);
  auto& run = kinds::AddMission<ParkingMain>(piece);
  const float length = track.line.Length();
  // Short of the circuit's far side, so that the arrow to the meeting place leads the way the friend goes.
  const float end = 0.4f * length;
  std::vector<Vec3> way;
  // The friend drives on through the meeting place, so that whoever follows it is brought in.
  for (float along = 14; along < end + 30; along += 12) way.push_back(track.line.PointAt(along));
  AICarController& friendCar =
      kinds::AddMissionCar(piece, "Friend", track.line.PoseAt(10), cars::Kind::Wagon, cars::PaintName::Lime);
  friendCar.waypointsContainer = kinds::AddRoute(piece, way);
  friendCar.originalMaxSpeed = 60;
  friendCar.nextWaypointPassRadius = 9;
  friendCar.WaitIfPlayerTooFar = true;
  friendCar.CrashIfStoped = false;
  for (const float share : {0.08f, 0.15f, 0.22f, 0.29f, 0.35f})
    kinds::AddStar<ParkingStar>(run.Object(), track.line.PointAt(share * length, share > 0.2f ? 2.f : -2.f));
  const kinds::EndZone zone = kinds::AddEndZone(piece, track.line.PointAt(end + 14, 0.25f * track.width), true, 9);
  zone.zone->onArrival.Add(run, &ParkingMain::MissionOK);
  kinds::AddForcedPose(run, track.respawn);
}

}  // namespace

void RegisterCourseKindScenes() {
  const world::Layout& island = world::Island();
  RegisterKindScene({.className = "CheckMain",
                     .row = {.Id = 101,
                             .Type = Config::typeCheckpoint,
                             .star3 = 30,
                             .star2 = 75,
                             .opt1 = 0,
                             .line1 = "Car Park Slalom",
                             .coin = 400},
                     .start = island.TrackOf(District::Parking).start,
                     .buildPiece = BuildCheckCourse});
  RegisterKindScene({.className = "ParcoursMain",
                     .row = {.Id = 105,
                             .Type = Config::typeParcours,
                             .star3 = 2,
                             .star2 = 1,
                             .line1 = "Docks Warehouse Job",
                             .coin = 450},
                     .start = island.TrackOf(District::Docker).start,
                     .buildPiece = BuildBuildingRun});
  RegisterKindScene(
      {.className = "ParkingMain",
       .row = {.Id = 102, .Type = Config::typeParking, .star3 = 5, .star2 = 3, .line1 = "Meet Me At Home", .coin = 350},
       .start = island.TrackOf(District::Home).start,
       .buildPiece = BuildParkingRun});
}

}  // namespace cs
