/*
 * Runs the hub's free-roam side: it wires up the scene, puts the car at a spot, opens and closes
 * the mission list, and shows the refuel dialog. Config::Step and Config::MissionStep carry the
 * state, and respawning and refuelling both return through EnterFreeRoam. Code that sets the car
 * coasting with SetDrag relies on a later Restore to end it. OnCreate must have found the dialogs
 * and spots before OnFirstFrame, which may launch a test mission or spawn the car at once.
 */
#include "game/missions/manage_mission.h"

#include "engine/audio/audio.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/core/player/hud/map_gui.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/menu/menu46.h"
#include "game/missions/dialogs/loading_mission_gui.h"
#include "game/missions/dialogs/lost_gui.h"
#include "game/missions/dialogs/missions_gui.h"
#include "game/missions/dialogs/win_gui.h"
#include "game/missions/drift_world/track_components.h"
#include "game/missions/markers/stars_main.h"
#include "game/missions/start_mission.h"

namespace cs {
namespace {

constexpr int kOpenWorldMode = 1, kTrackMode = 2;
constexpr float kTestResultDelay = 5;
constexpr float kFarthestSpot = 10000;
constexpr float kRespawnCameraRise = 20;
constexpr float kRefuelDelay = 1.8f, kRefuelDelayDrifting = 3.5f;

}  // namespace

// The track hub registers without setting instance, so in its scene the lookup by object name
// answers.
Ref<ManageMission> ManageMission::Find() { return instance ? instance : FindOn<ManageMission>("Missions"); }

std::string ManageMission::StarsKey(int missionId) { return Concat("mission_", missionId); }

int ManageMission::BestStars(int missionId) { return SettingsStore::GetIntWithin(StarsKey(missionId), 0, 3, 0); }

std::string ManageMission::WorldPiecePath(int spotId) { return Concat("mission/M", spotId, "-prefab"); }

std::string ManageMission::TrackPiecePath(int spotId) { return Concat("missionTrack/M", spotId, "-prefabTrack"); }

void ManageMission::OnCreate() {
  Register();
  myLoadingMissionGui = FindOn<LoadingMissionGui>("LoadingMissionBox");
  myWinGui = FindOn<WinGui>("WinBox");
  myLostGui = FindOn<LostGui>("LostBox");
  myMissions = FindOn<MissionsGui>("MissionsBox");
  myMap = FindOn<MapGui>("MapButton");
  starsMain = FindOn<StarsMain>("MainStars");
  myCam = FindOn<CameraMove>("Main Camera");
  audioClic = FindOn<AudioSource>("ClicButton");
  allMission = Object().GetAllInChildren<StartMission>();
  SetStarTab();
  if (const Ref<SceneObject> promotion = FindObject("VemboAdvertWinLost")) promotion->SetActive(false);
}

void ManageMission::OnFirstFrame() {
  // Must come first: both the test launch and SpawnCar move the car through m_vehicle.
  m_vehicle = PlayerVehicle::Find();
  AnnouncePlay();
  // Where the hub does not manage traffic, TrafficCars stays null and SetupMission leaves traffic
  // alone.
  if (ManagesTraffic()) TrafficCars = FindObject("TrafficCarsContainer");
  if (DirectLaunch) {
    LaunchTestMission();
  } else if (!DontSpawnCarPos && !DontSpawnMission) {
    Log::Info("SpwanCarHere");
    SpawnCar();
  }
}

void ManageMission::Register() {
  SettingsStore::SetInt("ShowOnce", 0);
  instance = Config::myMissionManager = this;
}

void ManageMission::AnnouncePlay() {
  Menu46::isPlay = false;
  SettingsStore::SetInt("IsPlay", 1);
  Log::Info("Mode Id Is ", DataHandler::ModeID());
}

bool ManageMission::ManagesTraffic() const { return DataHandler::ModeID() == kOpenWorldMode; }

std::string ManageMission::PiecePath(int spotId) const {
  switch (DataHandler::ModeID()) {
    case kOpenWorldMode:
      return WorldPiecePath(spotId);
    case kTrackMode:
      return TrackPiecePath(spotId);
    default:
      return {};
  }
}

Ref<TrackComponents> ManageMission::DriftWorld() const { return TrackComponents::instance; }

void ManageMission::LaunchTestMission() {
  currentMissionStart = TestMission;
  Config::SelectMission(Config::AllMissions.at(Utils::MissionGetPosFromId(TestMission->ID)));
  // Both flags may be set: the first result to arrive counts and WinMission or LostMission ignores
  // the other.
  if (DirectWin) After(kTestResultDelay, &ManageMission::WinMission);
  if (DirectLost) After(kTestResultDelay, &ManageMission::LostMission);
  onClickLaunchMission();
}

void ManageMission::SetStarTab() {
  tabStar.clear();
  for (const OneMission& row : Config::AllMissions) tabStar.push_back(BestStars(row.Id));
  // Any star counts as finished: rows with 3, 0 and 1 stars give 2.
  nbMissionFinished = int(std::ranges::count_if(tabStar, [](int stars) { return stars > 0; }));
}

void ManageMission::ActiveAllMissions(bool yes) {
  // Reads the saved stars again on the way back to free roam, so tabStar and nbMissionFinished
  // follow what has been stored since.
  if (yes) SetStarTab();
  starsMain->ActiveAllStars(yes);
}

void ManageMission::SpawnCar(const Ref<StartMission>& spawn, bool spawnLastPos) {
  // The pose is worked out from where the car is now, so the nearest spot has to be chosen before
  // the car moves.
  PlaceVehicle(RespawnPose(spawn, spawnLastPos), kRespawnCameraRise);
  m_vehicle->StopInputs(false);
  ActiveAllMissions(true);
  EnterFreeRoam();
}

Pose ManageMission::RespawnPose(const Ref<StartMission>& spawn, bool /*spawnLastPos*/) const {
  // A given spot wins over the nearest one. This hub ignores spawnLastPos; the track hub's
  // override honours it.
  return (spawn ? spawn : NearestSpot())->ReSpawn->WorldPose();
}

Ref<StartMission> ManageMission::NearestSpot() const {
  // Stands in when no spot is closer than kFarthestSpot. With no spots at all, at(0) throws.
  Ref<StartMission> nearest = allMission.at(0);
  float best = kFarthestSpot;
  for (const Ref<StartMission>& spot : allMission) {
    const float distance = Utils::DistanceFast(m_vehicle->Object().Position(), spot->ReSpawn->Position());
    // On equal distances the earlier spot in allMission is kept.
    if (distance >= best) continue;
    best = distance;
    nearest = spot;
  }
  return nearest;
}

Ref<StartMission> ManageMission::GetStartMissionFromSpotId(int spot) const {
  const auto match = std::ranges::find(allMission, spot, [](const Ref<StartMission>& each) { return each->ID; });
  // An unknown spot id falls back to the first spot instead of an empty reference, so callers need
  // no null check.
  return match != allMission.end() ? *match : allMission.at(0);
}

void ManageMission::PlaceVehicle(const Pose& pose, float cameraRise) {
  m_vehicle->Place(pose);
  // The height is set from the new pose, not the old one: a pose at y 5 with a rise of 20 gives
  // 25.
  myCam->currentHeight = pose.position.y + cameraRise;
  Config::ForceQualityRefresh();
}

void ManageMission::TakeControlsAway(bool swerve) {
  ManageGUI::ShowControls(false);
  m_vehicle->StopInputs(swerve);
}

void ManageMission::EnterFreeRoam() {
  Config::Step = Config::stepInGameButNotReady;
  Config::MissionStep = Config::mstepNone;
  // Opens the way for the next result. A loss in free roam also sets the flag, and without this a
  // second one would be ignored.
  m_hasResult = false;
  ManageGUI::ShowControls(true);
}

void ManageMission::PlayClick() {
  if (audioClic) audioClic->Play();
}

void ManageMission::onClickMissionsShow() {
  PlayClick();
  Config::Step = Config::stepShowMissions;
  Config::AllControl->SetActive(false);
  m_vehicle->StopInputs(false);  // the hidden controls would leave the pedals as they were
  myMissions->showMissions(true);
}

void ManageMission::onClickMissionsHide() {
  // The list stays up for the second between a pick and its briefing; leaving it then takes the pick back.
  if (Config::Step == Config::stepLoadingMission) {
    // Drops the briefing call that PickMission queued; otherwise the dialog would open over free
    // roam a second later. This must be decided before Step is overwritten below.
    CancelCalls();
    m_vehicle->Restore();
    Config::MissionStep = Config::mstepNone;
    ManageGUI::ShowControls(true);
  }
  PlayClick();
  Config::Step = Config::stepInGameButNotReady;
  Config::AllControl->SetActive(true);
  myMissions->showMissions(false);
}

void ManageMission::LoadingRefuel() {
  TakeControlsAway(false);
  Config::Step = Config::stepRefuel;
  m_vehicle->SetDrag(PlayerVehicle::kCoastingDrag);
  if (NoFuelObj) Instantiate(NoFuelObj);
  // The dialog waits while the car coasts: 1.8 seconds, or 3.5 when it is drifting.
  After(m_vehicle->IsDrifting() ? kRefuelDelayDrifting : kRefuelDelay, &ManageMission::LoadingFuelStart);
}

void ManageMission::LoadingFuelStart() { myLoadingMissionGui->showLoadingMission(true, LoadingMissionGui::kRefuel); }

void ManageMission::onClickLoadingRefuelEnd() {
  myLoadingMissionGui->showLoadingMission(false, LoadingMissionGui::kRefuel);
  // Ends the coasting that LoadingRefuel began, before EnterFreeRoam gives the controls back.
  m_vehicle->Restore();
  EnterFreeRoam();
}

}  // namespace cs
