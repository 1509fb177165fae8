#pragma once

#include "game/missions/kinds/frame/kind_gauge.h"
#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class AICarController;

/// Escape a police car that arrests the player by staying in contact, then reach the safe place's end zone.
class ShakeoffMain : public OlderMission {
 public:
  float DistanceWin = 2;  // the gap that shakes the police off, in the units of the HUD
  Ref<AICarController> aiCar;
  Ref<SceneObject> CrashedSmokes;
  Ref<SceneObject> Endmission;  // the safe place
  KindGauge gauge;
  std::string MSG1 = "The police are here... Shake them off and go to a safe place !";

  float distance = 1000;
  bool isFinished = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;

  /// The police car touches the player: the arrest gauge fills.
  void GetCarDamage();
  void missionFailed(std::string msg);
  void missionOK();
  void CollisionAi() {}
};

}  // namespace cs
