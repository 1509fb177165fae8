/*
 * Takes a mission from pick to result and back. PickMission lets the car coast for a second,
 * LaunchLoadingMission shows the briefing, and onClickLaunchMission places the car and applies the
 * spot's settings through SetupMission. WinMission or LostMission then opens a dialog, whose
 * buttons close, retry or abort. Leaving a launched mission goes through ClearMission, which
 * relies on currentMissionStart and Config::currentMISSION still naming the mission that was set
 * up.
 */
#include "engine/audio/audio.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "game/core/config.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/core/player/hud/map_gui.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/dialogs/loading_mission_gui.h"
#include "game/missions/dialogs/lost_gui.h"
#include "game/missions/dialogs/win_gui.h"
#include "game/missions/drift_world/track_components.h"
#include "game/missions/manage_mission.h"
#include "game/missions/start_mission.h"

namespace cs {
namespace {

constexpr float kBriefingDelay = 1;
constexpr float kLaunchCameraRise = 10, kForcedPoseCameraRise = 30;
constexpr float kFreeRoamCameraAngle = 8;

}  // namespace

void ManageMission::PreLaunchMission(const Ref<StartMission>& thisMission, int initMissionID) {
  // Counts rows from 1, so initMissionID 1 picks row 0. It is a position in the table, not a row's
  // Id.
  PickMission(thisMission, Config::AllMissions.at(initMissionID - 1));
}

void ManageMission::PickMission(const Ref<StartMission>& spot, const OneMission& row) {
  Config::SelectMission(row);
  currentMissionStart = spot;
  Config::MissionStep = Config::mstepLoading;
  Config::Step = Config::stepLoadingMission;
  m_vehicle->SetDrag(PlayerVehicle::kCoastingDrag);
  TakeControlsAway(false);
  if (const Ref<AudioSource> picked = Get<AudioSource>()) picked->Play();
  // Leaving the list or aborting within this second must cancel the call, which both do with
  // CancelCalls.
  After(kBriefingDelay, &ManageMission::LaunchLoadingMission);
  RememberPose();
}

void ManageMission::LaunchLoadingMission() {
  m_vehicle->Restore();
  // Remembered a second time because the car has coasted since the pick. A retry enters here
  // directly, so this is its one chance to store the pose.
  RememberPose();
  myLoadingMissionGui->showLoadingMission(true, LoadingMissionGui::kBriefing);
}

void ManageMission::RememberPose() {
  lastPos = m_vehicle->Object().Position();
  lastRot = m_vehicle->Object().Rotation();
}

void ManageMission::onClickLaunchMission() {
  m_vehicle->Restore();
  PlaceVehicle(currentMissionStart->SpawnStart->WorldPose(), kLaunchCameraRise);
  myLoadingMissionGui->showLoadingMission(false, LoadingMissionGui::kBriefing);
  ActiveAllMissions(false);

  Config::Step = Config::stepInGameButNotReady;
  Config::MissionStep = Config::mstepInGame;
  // Clears what an earlier loss left behind, even one that was ignored during the briefing, so
  // that this mission can get its own result.
  m_hasResult = false;
  ManageGUI::ShowControls(true);
  // A test launch adds no piece to the scene.
  if (!DirectLaunch) CreatePiece();

  if (const Ref<TrackComponents> world = DriftWorld()) {
    world->PlayMusic();
    world->StartGameMission();
    if (world->Checkpoints) world->Checkpoints->SetActive(false);
  }
  SetupMission(true);
  myMap->isActive = false;
}

void ManageMission::CreatePiece() {
  const std::string path = PiecePath(Config::currentMISSION->spotId);
  if (!path.empty()) m_piece = Instantiate(Resources::LoadTemplate(path));
}

void ManageMission::SetupMission(bool setup) {
  const StartMission& spot = *currentMissionStart;
  // Traffic stays in a mission only if its row asks for it, and always returns afterwards.
  if (TrafficCars) TrafficCars->SetActive(!setup || Config::currentMISSION->traffic);
  for (const Ref<SceneObject>& object : spot.HideObject_M) object->SetActive(!setup);

  // Saved before the spot's cap replaces it. With a cap of 200 and Speed_M 80, the mission runs at
  // 80 and ClearMission puts 200 back. A retry clears first, so 80 is never saved as the free-roam
  // cap.
  if (setup) old_speed = m_vehicle->SpeedCap();
  if (spot.Speed_M != 0) {
    if (setup) Log::Info("MaxSpeed");
    m_vehicle->SetSpeedCap(setup ? spot.Speed_M : old_speed);
  }
  if (spot.CamAngleY != 0) {
    if (setup) Log::Info("CamSpeed");
    myCam->AngleDefault = setup ? spot.CamAngleY : kFreeRoamCameraAngle;
  }
  if (!setup && audioMusic) audioMusic->Stop();
}

void ManageMission::ClearMission() {
  // Undoes the setup by reading the same spot again, so currentMissionStart must not change before
  // this.
  SetupMission(false);
  if (m_piece) {
    // Put away at once: a piece made in this same frame, by a Go tapped with Abort, must not start its fly-by.
    m_piece->SetActive(false);
    m_piece->Destroy();
  }
  if (const Ref<TrackComponents> world = DriftWorld()) world->CancelGameMission();
  myCam->isDecroching = false;
  myMap->isActive = true;
}

void ManageMission::WinMission() {
  // The exchange tests and sets the flag in one step, so a second result leaves both the dialog
  // and Config untouched.
  if (std::exchange(m_hasResult, true)) return;
  Config::Step = Config::stepWinMission;
  Config::MissionStep = Config::mstepEnd;
  myWinGui->showWin(true);
  TakeControlsAway(true);
  m_vehicle->SetDrag(PlayerVehicle::kCoastingDrag);
}

void ManageMission::LostMission() {
  // The flag is set even when the loading check below returns; onClickLaunchMission clears it
  // again. MissionStep is left as it is, since the retry button reads it.
  if (std::exchange(m_hasResult, true)) return;
  // A car that rolls into the sea behind the briefing has lost no mission: none has begun.
  if (Config::MissionStep == Config::mstepLoading) return;
  m_vehicle->SetDrag(PlayerVehicle::kCoastingDrag);
  Config::Step = Config::stepFinFailed;
  TakeControlsAway(false);
  myLostGui->showLost(true);
}

void ManageMission::onClickWinEndMission() {
  m_vehicle->Restore();
  myWinGui->showWin(false);
  ClearMission();
  ActiveAllMissions(true);
  EnterFreeRoam();
  HandBackToDriftWorld();
  // Comes after ClearMission and EnterFreeRoam, so the car is moved once the mission's settings
  // are gone.
  ApplyForcedPose();
  Config::ForceQualityRefresh();
}

void ManageMission::HandBackToDriftWorld() {
  const Ref<TrackComponents> world = DriftWorld();
  if (!world) return;
  world->StopMusic();
  if (world->Checkpoints) world->Checkpoints->SetActive(true);
}

void ManageMission::ApplyForcedPose() {
  // Taking the pose also empties it, so it is used for one win at most.
  const Vec3 position = std::exchange(Config::ForcePositionCopter, {});
  const Quat rotation = std::exchange(Config::ForceRotationCopter, {});
  SceneObject& vehicle = m_vehicle->Object();
  // A position within 0.00001 of the origin counts as none. Position and rotation are tested
  // apart, so either can be applied without the other.
  if (LengthSquared(position) >= 1e-10f) PlaceVehicle({position, vehicle.Rotation()}, kForcedPoseCameraRise);
  if (Dot(rotation, Quat()) <= 0.999999f) vehicle.SetRotation(rotation);
}

void ManageMission::RetryMission() {
  ClearMission();
  // A won mission that is retried is never closed, so its forced pose must not wait for the next one.
  Config::ForcePositionCopter = {};
  Config::ForceRotationCopter = {};
  // Set back to loading so that an abort from the briefing takes the loading branch and does not
  // clear the mission twice.
  Config::MissionStep = Config::mstepLoading;
  Config::Step = Config::stepLoadingMission;
  LaunchLoadingMission();
}

void ManageMission::onClickRetryMission() {
  myWinGui->showWin(false);
  RetryMission();
}

void ManageMission::onClickLostEndRetry() {
  m_vehicle->Restore();
  myLostGui->showLost(false);
  // Tells a lost mission from a loss in free roam, where there is nothing to retry and the car
  // just respawns.
  if (Config::MissionStep != Config::mstepNone) {
    RetryMission();
  } else {
    SpawnCar();
  }
}

void ManageMission::onClickRetryingMission() {
  TakeControlsAway(false);
  RetryMission();
}

void ManageMission::onClickLostEndAbort() {
  m_vehicle->Restore();
  myLostGui->showLost(false);
  onClickAbortMission();
}

void ManageMission::onClickAbortMission() {
  // Nothing is set up during a briefing, or a retry has already cleared it, so ClearMission is not
  // needed here.
  if (Config::Step == Config::stepLoadingMission) {
    CancelCalls();
    m_vehicle->Restore();
    SpawnCar();
    myLoadingMissionGui->showLoadingMission(false, LoadingMissionGui::kBriefing);
  } else if (Config::MissionStep != Config::mstepNone) {
    m_vehicle->Restore();
    // Returns the car to the mission's own spot. SpawnCar resets MissionStep, which is why the
    // branch is chosen before it runs.
    SpawnCar(currentMissionStart);
    ClearMission();
  } else {
    SpawnCar();
  }
  HandBackToDriftWorld();
}

}  // namespace cs
