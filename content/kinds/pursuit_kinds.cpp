#include "content/driving/effects.h"
#include "content/driving/pictures.h"
#include "content/kinds/kind_actors.h"
#include "content/kinds/kind_pieces.h"
#include "content/kinds/kind_scene.h"
#include "content/kinds/mission_cars.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/kinds/arrest_main.h"
#include "game/missions/kinds/check_warn.h"
#include "game/missions/kinds/follow_car.h"
#include "game/missions/kinds/race_checkpoint.h"
#include "game/missions/kinds/radar_main.h"
#include "game/missions/kinds/shakeoff_main.h"
#include "game/missions/markers/end_mission.h"
#include "game/vehicle/ai/ai_waypoints_container.h"

namespace cs {
namespace {

using cars::Kind;
using cars::PaintName;
using world::District;

const world::Track& TrackOf(District district) { return world::Island().TrackOf(district); }

/// A metre further along the line than `pose`, `side` metres to its right.
Pose Beside(const world::Track& track, float along, float side) {
  const float length = track.line.Length();
  return track.line.PoseAt(std::fmod(along + length, length), side);
}

/// Where along the line the start pose stands.
float StartAlong(const world::Track& track) {
  const float length = track.line.Length();
  return length - Length(Flat(track.line.PointAt(0) - track.start.position));
}

// The checkpoint race round the speed circuit: three rivals from a grid beside and behind the player.
void BuildRace(SceneObject& piece) {
  const world::Track& track = TrackOf(District::Speed);
  auto& race = kinds::AddMission<RaceCheckpoint>(piece);
  SceneObject& rings = piece.AddChild("Checkpoints");
  const float length = track.line.Length();
  constexpr int kRings = 8;
  CheckWarn* previous = nullptr;
  for (int i = 0; i < kRings; ++i) {
    const float along = length * (float(i) + 0.5f) / float(kRings);
    CheckWarn& ring = kinds::AddRing(rings, track.line.PoseAt(along), 0.45f * track.width, previous);
    if (!previous) race.firstCheck = ring;
    previous = &ring;
  }
  const float start = StartAlong(track);
  auto& route = kinds::AddRoute(piece, kinds::PointsAlong(track.line, 0, 14));
  struct Rival {
    float back, side, kmh;
    Kind kind;
    PaintName paint;
  };
  constexpr Rival kRivals[] = {{0, 4, 86, Kind::Coupe, PaintName::Red},
                               {-10, -4, 72, Kind::Muscle, PaintName::Yellow},
                               {-10, 4, 56, Kind::Rally, PaintName::Blue}};
  for (const Rival& rival : kRivals) {
    AICarController& car =
        kinds::AddMissionCar(piece, "Rival", Beside(track, start + rival.back, rival.side), rival.kind, rival.paint);
    car.waypointsContainer = route;
    car.nbLap = int(race.Row().opt1);
    car.originalMaxSpeed = rival.kmh;
    car.nextWaypointPassRadius = 12;
    car.OffsetCheckpointPos = 3;
    race.AIcars.emplace_back(&car);
  }
  race.currentCheck = race.firstCheck;
  kinds::AddForcedPose(race, track.respawn);
}

// The gauge pictures of the follow and pursuit kinds.
void SetGauge(KindGauge& gauge, const char* icon) {
  gauge.JaugeDist = GaugeFramePicture(icon);
  gauge.JaugeFill = PlainPicture(ui::kAccent);
}

// Follow the instructor's car one lap round the church circuit.
void BuildFollow(SceneObject& piece) {
  const world::Track& track = TrackOf(District::Church);
  auto& follow = kinds::AddMission<FollowCar>(piece);
  follow.CrashedSmokes = AddCrashedSmokes(piece);
  follow.DistanceFailed = 60;
  follow.waitBegin = kinds::kCountdown + 2;
  SetGauge(follow.gauge, "speed");
  const float start = StartAlong(track);
  AICarController& car =
      kinds::AddMissionCar(piece, "Bobby", Beside(track, start + 18, 0), Kind::Saloon, PaintName::Teal);
  car.waypointsContainer = kinds::AddRoute(piece, kinds::PointsAlong(track.line, 0, 12));
  car.originalMaxSpeed = 54;
  car.nextWaypointPassRadius = 10;
  car.waitBegin = kinds::kCountdown + 2;
  follow.aiCar = car;
  kinds::AddForcedPose(follow, track.respawn);
}

// The police chase the player round the forest circuit; the safe place is its far side.
void BuildShakeoff(SceneObject& piece) {
  const world::Track& track = TrackOf(District::Forest);
  auto& shake = kinds::AddMission<ShakeoffMain>(piece);
  shake.CrashedSmokes = AddCrashedSmokes(piece);
  shake.DistanceWin = 45;
  SetGauge(shake.gauge, "route");  // the getaway; the arrest gauge below it has the police badge
  const float start = StartAlong(track);
  AICarController& police =
      kinds::AddMissionCar(shake.Object(), "Police", Beside(track, start - 14, 0), Kind::Police, PaintName::White);
  police._AIType = AICarController::AIType::ChasePlayer;
  police.originalMaxSpeed = 66;
  police.CrashIfStoped = false;
  police.BeginForward = 1;
  police.waitBegin = kinds::kCountdown + 1;
  shake.aiCar = police;
  const kinds::EndZone safe = kinds::AddEndZone(piece, track.line.PointAt(0.55f * track.line.Length()), true, 10);
  safe.object->SetActive(false);  // shown once the police are shaken off
  shake.Endmission = safe.object;
  kinds::AddForcedPose(shake, track.respawn);
}

// The traitor laps the mountain circuit until he is rammed to a wreck or the time runs out.
void BuildArrest(SceneObject& piece) {
  const world::Track& track = TrackOf(District::Mountain);
  auto& arrest = kinds::AddMission<ArrestMain>(piece);
  SetGauge(arrest.gauge, "build");
  const float start = StartAlong(track);
  AICarController& traitor =
      kinds::AddMissionCar(arrest.Object(), "Traitor", Beside(track, start + 30, 0), Kind::Gt, PaintName::Graphite);
  traitor.waypointsContainer = kinds::AddRoute(piece, kinds::PointsAlong(track.line, 0, 12));
  traitor.nbLap = 20;
  traitor.originalMaxSpeed = 62;
  traitor.nextWaypointPassRadius = 10;
  traitor.carCanCrash = true;
  traitor.minSpdForCrash = 55 / 3.6f;  // m/s of closing speed, 55 km/h: a real ram, not a nudge from the start
  arrest.aiCar = traitor;
  const Vec3 car = traitor.Object().Position();
  kinds::AddFlyBy(arrest, car + track.start.rotation * Vec3(12, 7, -16), car);
  kinds::AddForcedPose(arrest, track.respawn);
}

/// A speed camera on a post at the roadside, its flash facing the road.
RadarFlash& AddSpeedCamera(SceneObject& piece, const Pose& pose) {
  SceneObject& post = piece.AddChild("Radar", kinds::Ground(pose.position), pose.rotation);
  MeshBuilder mesh;
  mesh.Tint(palette::kSteel).Cylinder({}, {0, 3.2f, 0}, 0.09f, 10);
  mesh.Tint(palette::kYellow).Box({0, 3.5f, 0}, {0.55f, 0.7f, 0.5f});
  mesh.Tint(palette::kGraphite).Box({0, 3.55f, 0.26f}, {0.3f, 0.3f, 0.04f});
  post.Add<MeshRenderer>(mesh.Build(), materials::Matte());
  post.Add<BoxCollider>(Vec3(0.4f, 3.2f, 0.4f), Vec3(0, 1.6f, 0));
  auto& flash = post.Add<RadarFlash>();
  auto& lens = post.AddChild("Flash", {0, 3.55f, 0.3f}).Add<LensFlare>();
  lens.size = 1.2f;
  lens.brightness = 0;
  flash.white = lens;
  AddSound(post, sounds::Click());
  return flash;
}

// A speeding car flashed on the bridge circuit; the player rams it until it is arrested.
void BuildRadar(SceneObject& piece) {
  const world::Track& track = TrackOf(District::Bridge);
  auto& radar = kinds::AddMission<RadarMain>(piece);
  radar.TimeToArrest = 3;
  const float start = StartAlong(track);
  const float length = track.line.Length();
  AICarController& driver =
      kinds::AddMissionCar(piece, "Speeder", Beside(track, start + 26, 0), Kind::Supercar, PaintName::Orange);
  constexpr int kLaps = 3;  // it drives on once it has got away
  // From the point ahead of it: turning back for one behind, it could stand stuck long enough to count as stopped.
  driver.waypointsContainer = kinds::AddRoute(piece, kinds::PointsAlong(track.line, start + 26 + 12, 12));
  driver.nbLap = kLaps;
  driver.originalMaxSpeed = 46;
  driver.nextWaypointPassRadius = 10;
  driver.CrashIfStoped = false;
  SceneObject& car = driver.Object();
  car.Add<RadarCollide>().myMission = radar;

  // Its getaway: checkpoints over a lap, the last short of the start, where it has got away.
  auto& fleeing = car.Add<AIMain>();
  fleeing.waitBegin = kinds::kCountdown + 1;  // still at the start, it is not stuck
  car.Add<AIMoveToPoint>();
  SceneObject& checks = piece.AddChild("Getaway");
  AIChecks* previous = nullptr;
  constexpr int kChecks = 9;
  constexpr float kShortOfStart = 110;
  const float way = length - kShortOfStart;
  for (int i = 1; i <= kChecks; ++i) {
    const float along = std::fmod(start + 26 + way * float(i) / kChecks, length);
    SceneObject& check = checks.AddChild("Check", track.line.PointAt(along));
    check.AddChild("Point");
    auto& one = check.Add<AIChecks>();
    one.minDistanceOK = 25;
    if (previous) {
      previous->nextId = one;
    } else {
      fleeing.firstCheck = one;
    }
    previous = &one;
  }
  radar.myAICar = fleeing;
  kinds::WhenAiGetsAway(fleeing, [&radar] { radar.MissionFailed(); });
  radar.myRadar = AddSpeedCamera(piece, Beside(track, start + 40, 0.5f * track.width + 2));
  for (const float share : {0.3f, 0.62f, 0.85f})
    kinds::AddStar<RadarStar>(radar.Object(), track.line.PointAt(std::fmod(start + share * length, length)));
  kinds::AddForcedPose(radar, track.respawn);
}

}  // namespace

void RegisterPursuitKindScenes() {
  RegisterKindScene({.className = "RaceCheckpoint",
                     .row = {.Id = 106,
                             .Type = Config::typeRace,
                             .star3 = 1,
                             .star2 = 2,
                             .opt1 = 1,
                             .opt2 = 4,
                             .line1 = "Speedway Checkpoint Race",
                             .coin = 600},
                     .start = TrackOf(District::Speed).start,
                     .buildPiece = BuildRace});
  RegisterKindScene({.className = "FollowCar",
                     .row = {.Id = 108,
                             .Type = Config::typeFollowMe,
                             .star3 = 0,
                             .star2 = 14,
                             .opt1 = 20,
                             .opt2 = 30,
                             .line1 = "Follow The Instructor",
                             .coin = 450},
                     .start = TrackOf(District::Church).start,
                     .buildPiece = BuildFollow});
  RegisterKindScene(
      {.className = "ShakeoffMain",
       .row =
           {.Id = 143, .Type = Config::typeShakeOff, .star3 = 10, .star2 = 40, .line1 = "Forest Getaway", .coin = 500},
       .start = TrackOf(District::Forest).start,
       .buildPiece = BuildShakeoff});
  RegisterKindScene({.className = "ArrestMain",
                     .row = {.Id = 144,
                             .Type = Config::typeArrest,
                             .star3 = 50,
                             .star2 = 25,
                             .opt1 = 90,
                             .line1 = "Mountain Arrest",
                             .coin = 550},
                     .start = TrackOf(District::Mountain).start,
                     .buildPiece = BuildArrest});
  RegisterKindScene(
      {.className = "RadarMain",
       .row = {.Id = 132, .Type = Config::typeRadar, .star3 = 3, .star2 = 1, .line1 = "Bridge Speed Trap", .coin = 500},
       .start = TrackOf(District::Bridge).start,
       .buildPiece = BuildRadar});
}

}  // namespace cs
