#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/missions/one_mission.h"

namespace cs {

class AudioSource;
class CameraMove;
class LoadingMissionGui;
class LostGui;
class MapGui;
class MissionsGui;
class PlayerVehicle;
class StarsMain;
class StartMission;
class TrackComponents;
class WinGui;

/// The mission flow hub on "Missions", whose children are the spots. Only it moves the game from free roam through
/// list, briefing and mission to a result, and back.
class ManageMission : public Component {
 public:
  static inline Ref<ManageMission> instance;

  Template NoFuelObj;
  Ref<AudioSource> audioMusic;
  bool DontSpawnMission = false, DontSpawnCarPos = false;  // either leaves the vehicle where the scene put it
  // For developers: launch the test spot's mission at once, and perhaps end it five seconds later.
  bool DirectLaunch = false, DirectWin = false, DirectLost = false;
  Ref<StartMission> TestMission;

  std::vector<Ref<StartMission>> allMission;
  Ref<StartMission> currentMissionStart;
  std::vector<int> tabStar;  // the best stars of each row
  int nbMissionFinished = 0;

  /// The hub on "Missions", of either kind.
  static Ref<ManageMission> Find();
  /// The settings key of a mission's best stars.
  static std::string StarsKey(int missionId);
  /// A mission's best stars as saved: none for a count that no win gives.
  static int BestStars(int missionId);
  /// The resource paths of a spot's pieces, in the open world and in a track scene.
  static std::string WorldPiecePath(int spotId);
  static std::string TrackPiecePath(int spotId);

  void OnCreate() override;
  void OnFirstFrame() override;

  /// Back to free roam at the spot, or at the nearest one.
  void SpawnCar(const Ref<StartMission>& spawn = {}, bool spawnLastPos = false);
  void onClickMissionsShow();
  void onClickMissionsHide();
  Ref<StartMission> GetStartMissionFromSpotId(int spot) const;

  void PreLaunchMission(const Ref<StartMission>& thisMission, int initMissionID);
  /// For a row that is not in the table.
  void PickMission(const Ref<StartMission>& spot, const OneMission& row);
  void LaunchLoadingMission();
  void onClickLaunchMission();
  void onClickAbortMission();

  // A mission gets one result: any later one is ignored.
  void WinMission();
  void LostMission();
  bool HasResult() const { return m_hasResult; }

  void onClickWinEndMission();
  void onClickRetryMission();
  void onClickLostEndRetry();
  void onClickLostEndAbort();
  void onClickRetryingMission();

  void LoadingRefuel();
  void onClickLoadingRefuelEnd();

 protected:
  // What sets the track scene's hub apart.
  virtual void Register();
  virtual void AnnouncePlay();
  virtual bool ManagesTraffic() const;
  virtual std::string PiecePath(int spotId) const;  // empty for none
  virtual Ref<TrackComponents> DriftWorld() const;
  virtual Pose RespawnPose(const Ref<StartMission>& spawn, bool spawnLastPos) const;

  Vec3 lastPos{};
  Quat lastRot{};

 private:
  void LaunchTestMission();
  Ref<StartMission> NearestSpot() const;
  void PlaceVehicle(const Pose& pose, float cameraRise);
  void RememberPose();
  void TakeControlsAway(bool swerve);
  void EnterFreeRoam();
  void HandBackToDriftWorld();
  void ApplyForcedPose();
  void PlayClick();
  void CreatePiece();
  void SetStarTab();
  void ActiveAllMissions(bool yes);
  void SetupMission(bool setup);
  void ClearMission();
  void RetryMission();
  void LoadingFuelStart();

  Ref<PlayerVehicle> m_vehicle;
  Ref<CameraMove> myCam;
  Ref<LoadingMissionGui> myLoadingMissionGui;
  Ref<WinGui> myWinGui;
  Ref<LostGui> myLostGui;
  Ref<MissionsGui> myMissions;
  Ref<MapGui> myMap;
  Ref<StarsMain> starsMain;
  Ref<SceneObject> TrafficCars;
  Ref<AudioSource> audioClic;
  Ref<SceneObject> m_piece;
  float old_speed = 0;
  bool m_hasResult = false;
};

}  // namespace cs
