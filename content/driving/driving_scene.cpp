/*
 * Registers the driving scenes and assembles them from one set of options. RegisterDrivingScenes
 * ties a name, an index and a preparation step to a builder; when a scene is built,
 * BuildDrivingScene lays the ground, then adds traffic, the player, the mission hub, dialogs and
 * HUD, and last the drift world. The layout returned by BuildPlace feeds most of these steps.
 * Their order matters, since later ones take references to objects that earlier ones made.
 */
#include "content/driving/driving_scene.h"

#include "content/adverts/adverts.h"
#include "content/cars/body/livery.h"
#include "content/driving/dialogs/dialogs.h"
#include "content/driving/drift_levels.h"
#include "content/driving/drift_world/drift_world.h"
#include "content/driving/effects.h"
#include "content/driving/follow_camera.h"
#include "content/driving/fuel.h"
#include "content/driving/hidden_stars.h"
#include "content/driving/hud/hud.h"
#include "content/driving/pictures.h"
#include "content/driving/player_car.h"
#include "content/driving/track_piece.h"
#include "content/sound/sounds.h"
#include "content/traffic/traffic.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "game/core/player/hud/fps.h"
#include "game/core/player/hud/tool_board.h"
#include "game/core/quality/distance_switches.h"
#include "game/core/quality/manage_quality.h"
#include "game/core/save/data_handler.h"
#include "game/core/scene_index.h"
#include "game/core/start_up.h"
#include "game/missions/drift_world/track_components.h"
#include "game/missions/manage_mission_track.h"
#include "game/missions/start_mission.h"
#include "packages/traffic/traffic_spawner.h"

namespace cs {
namespace {

using Place = DrivingSceneOptions::Place;

// Metres. Spawn points are lifted by this much, so a car is set down from just above the road and
// does not start sunk into it.
constexpr float kDropHeight = 0.25f;
constexpr float kRunUp = 22;  // metres before the line, from where the gantry's sign is in view
constexpr int kHighwayCars = 16;

// Builds the ground and returns the layout that belongs to it, so the two cannot be mismatched by
// a caller. A place without a case of its own gets the island.
const world::Layout& BuildPlace(Place place) {
  switch (place) {
    case Place::Mountains:
      world::BuildMountainMap();
      return world::MountainMap();
    case Place::Highway:
      world::BuildHighway();
      return world::Highway();
    default:
      world::BuildIsland();
      return world::Island();
  }
}

StartMission& AddSpot(SceneObject& missions, int id, Vec3 marker, const Pose& start, const Pose& respawn) {
  SceneObject& object = missions.AddChild(Concat("Spot", id), marker);
  const auto point = [&](const char* name, const Pose& pose) -> SceneObject& {
    // Children are placed relative to the spot, so the marker is subtracted: with the marker at x
    // = 100 and the start at x = 80, the child sits at -20. This holds as long as the missions
    // object stays at the origin, unrotated.
    return object.AddChild(name, pose.position - marker + kDropHeight * kUp, pose.rotation);
  };
  auto& spot = object.Add<StartMission>();
  spot.ID = id;
  spot.SpawnStart = point("SpawnStart", start);
  spot.ReSpawn = point("ReSpawn", respawn);
  return spot;
}

// Leaves the hub with at least one spot in all cases: a single one at home, one per track, or a
// fallback at the layout's start when there are no tracks.
ManageMission& BuildHub(const world::Layout& layout, bool trackHub, const std::optional<Pose>& home) {
  SceneObject& missions = SceneObject::Create("Missions");
  // Both kinds are handled as a ManageMission from here on, so callers need not know which one
  // runs the scene.
  ManageMission& hub = trackHub ? missions.Add<ManageMissionTrack>() : missions.Add<ManageMission>();
  AddSound(missions, sounds::Whoosh());
  hub.audioMusic = AddMusic(missions.AddChild("Music"), sounds::MissionMusic());
  hub.NoFuelObj = PitStopMessage();
  // A home replaces the tracks' spots altogether; marker, start and respawn then share one pose.
  if (home) {
    AddSpot(missions, 1, home->position, *home, *home);
    return hub;
  }
  for (const world::Track& track : layout.tracks) {
    AddSpot(missions, track.SpotId(), track.middle, track.line.PoseAt(-kRunUp), track.respawn);
  }
  if (layout.tracks.empty()) AddSpot(missions, 1, layout.start.position, layout.start, layout.start);
  return hub;
}

/// Briefs an extra mission when the scene starts, and again for the mission button.
class ExtraBriefing : public Component {
 public:
  ExtraBriefing(StartMission& spot, OneMission row) : m_spot(spot), m_row(std::move(row)) {}

  // Waits for the first frame because the spot is made while the scene is still being assembled,
  // when the rest of it is not yet in place.
  void OnFirstFrame() override { Open(); }
  // The row is the component's own copy, so the mission button can open the same briefing again.
  void Open() { ManageMission::Find()->PickMission(m_spot, m_row); }

 private:
  Ref<StartMission> m_spot;
  OneMission m_row;
};

void AddExtraMission(const ExtraMission& extra, ManageMission& hub, ToolBoard& board) {
  // Works on a copy, as the options are const and the spot id must be overridden.
  OneMission row = extra.row;
  row.spotId = ExtraMission::kSpotId;
  StartMission& spot = AddSpot(hub.Object(), row.spotId, extra.start.position, extra.start, extra.start);
  // The template's path is made from the same id as the spot and the row. All three must agree for
  // the hub to find the mission's piece of world.
  Resources::RegisterTemplate(ManageMission::WorldPiecePath(row.spotId), extra.buildPiece);
  auto& briefing = spot.Object().Add<ExtraBriefing>(spot, row);
  // Takes the button away from the board, leaving its reference empty, and makes it reopen this
  // briefing. The board must still hold the button when this runs.
  std::exchange(board.missionBtn, {})->onClick.Add(briefing, &ExtraBriefing::Open);
}

StartUp& BuildStartUp(const DrivingSceneOptions& options, const world::Layout& layout) {
  auto& startUp = SceneObject::Create("StartUp").Add<StartUp>();
  startUp.forceModeNormalDrift = StartUp::kForceDrift;
  // Exactly one side provides the player's car: StartUp when no vehicle is given, otherwise the
  // vehicle's own build function below.
  startUp.initCAR = !options.vehicle;
  if (options.vehicle) {
    // The extra mission's start wins over home, and home over the layout's start.
    const Pose start = options.extraMission ? options.extraMission->start : options.home.value_or(layout.start);
    options.vehicle.build(SceneObject::Create("Player", start.position, start.rotation));
  } else {
    BuildCarCompanions();
  }
  return startUp;
}

// On the highway the number of cars is fixed and the quality manager gets no spawner. Elsewhere it
// receives the spawner, and without traffic both steps are skipped.
Fps& BuildQualityWatch(const Ref<SceneObject>& traffic, Place place) {
  SceneObject& watch = SceneObject::Create("Fps");
  auto& quality = watch.Add<ManageQuality>();
  if (traffic && place == Place::Highway) {
    traffic->Get<TrafficSpawner>()->carCount = kHighwayCars;
  } else if (traffic) {
    quality.myFTS = traffic->Get<TrafficSpawner>();
  }
  watch.Add<ManageObject>();
  return watch.Add<Fps>();
}

// The options are captured by value, because the builder runs after the caller's temporary has
// gone.
void RegisterScene(std::string name, int index, DrivingSceneOptions options, std::function<void()> preparePlace) {
  // Liveries are painted during preparation, ahead of the place, so they are ready before the
  // build step makes any cars.
  const auto prepare = [preparePlace = std::move(preparePlace)] {
    cars::PaintLiveries();
    preparePlace();
  };
  Scenes::Register({std::move(name), index, [options] { BuildDrivingScene(options); }, prepare});
}

}  // namespace

void BuildDrivingScene(const DrivingSceneOptions& options) {
  // The hub picks a mission's piece by the play mode, which must match the ground however the scene was reached.
  DataHandler::SetModeID(options.place == Place::Mountains ? 2 : 1);
  const world::Layout& layout = BuildPlace(options.place);
  // Null when the scene has no traffic; BuildQualityWatch tests for that before it reaches for the
  // spawner.
  const Ref<SceneObject> traffic = options.traffic ? &AddTraffic(layout.Lanes()) : nullptr;
  BuildAdverts();

  StartUp& startUp = BuildStartUp(options, layout);
  SceneObject& camera = BuildFollowCamera();
  ManageMission& hub = BuildHub(layout, options.trackHub, options.home);
  // Called with an empty list when there is no drift world, so only scenes with challenges get the
  // layout's stars.
  BuildHiddenStars(options.driftWorld ? layout.stars : std::vector<Vec3>());

  ManageDialog& dialogs = BuildDialogs(layout, hub, BuildQualityWatch(traffic, options.place));
  const Hud hud = BuildHud(layout, dialogs, options.buildControls, !options.home);
  if (!options.vehicle) {
    BuildFuel(startUp, hud, layout);
  } else {
    // Nothing else here runs on the tank, so the plate holds the speed alone.
    ui::Put(hud.dashboard, ui::At(Align::Bottom, {0, -ui::kRadius}, {250, 50 + ui::kRadius}));
  }
  // Has to follow the HUD, whose board supplies the mission button, and the hub, under which the
  // spot is added.
  if (options.extraMission) AddExtraMission(*options.extraMission, hub, hud.board);
  // A track hub ends here and so has no countdown, roaming music or challenges.
  if (options.trackHub) return;

  TrackComponents& driftWorld = BuildDriftWorld(hub, hud);
  driftWorld.isHighway = options.place == Place::Highway;
  driftWorld.MainCamera = camera;
  driftWorld.ItsSpwaner = traffic;
  // The drift levels are built as an argument, so they exist before AddChallenges starts to read
  // from them.
  if (options.driftWorld) AddChallenges(driftWorld, BuildDriftLevels(layout, hud), layout);
}

void RegisterDrivingScenes() {
  RegisterHudPictures();
  RegisterDialogResources();
  RegisterTrackPieces();
  // Registered by name, so that code can spawn the burst without a reference to its builder.
  Resources::RegisterTemplate("CashExplode", CoinBurst().build);

  // Options left out of the braces keep the defaults of DrivingSceneOptions, so changing a default
  // there affects the scenes below that do not name it.
  RegisterScene("FreeFlight3", SceneIndex::kOpenWorld, {.driftWorld = true}, world::PrepareIsland);
  RegisterScene("MountainFlight", SceneIndex::kMountain, {.place = Place::Mountains, .traffic = false},
                world::PrepareMountainMap);
  RegisterScene("Highway", SceneIndex::kHighway, {.place = Place::Highway}, world::PrepareHighway);
  // Shares the mountain map with MountainFlight, but has no index and runs the track hub in place
  // of the usual one.
  RegisterScene("TrackOnly", Scenes::kNoIndex, {.place = Place::Mountains, .traffic = false, .trackHub = true},
                world::PrepareMountainMap);
}

}  // namespace cs
