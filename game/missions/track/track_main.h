#pragma once

#include "engine/scene/component.h"

namespace cs {

class CarPhysics;
class DriftManager;
class LedDisplay;
class ManageMission;

/// The drift-track mission: reach the end of the node path in time, with enough drift points and a car in one piece.
class TrackMain : public Component {
 public:
  Ref<SceneObject> trackPath;
  Ref<SceneObject> ForceRespawn;  // optional: where closing the won mission puts the car
  Ref<SceneObject> CrashedSmokes;
  Ref<LedDisplay> LedSign;

  bool isFinished = false;
  int currentLap = 1;
  float TimeLeft = 0;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnInit();
  void GetCarDamage();
  void GetDriftPoint();
  void MissionFailed(std::string msg);
  void MissionOK();
  void MissionWaitEnd();
  void RefreshLedSign();
  void GetGoalNodeRadar();

 private:
  bool RunClock();
  void PassNode();
  void CrossFinishLine();
  void WatchDirection();
  void TurnRadar();

  Ref<ManageMission> m_hub;
  Ref<SceneObject> myPlayer;
  Ref<CarPhysics> carPhysics;
  Ref<DriftManager> driftManager;
  Ref<SceneObject> firstNode, goalNode, goalRadar;
  int NbLap = 2;
  float TotalDrift = 0;
  bool CarDamage = false;
  float waitUntilNextDamage = 0;
  bool onceMusic = false;
};

}  // namespace cs
