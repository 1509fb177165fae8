#pragma once

#include "game/missions/kinds/frame/kind_gauge.h"
#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class AICarController;

/// Follow an AI car without falling more than `DistanceFailed` behind, and without wrecking the car.
class FollowCar : public OlderMission {
 public:
  float DistanceFailed = 2;  // the largest gap, in the units of the HUD
  Ref<AICarController> aiCar;
  Ref<SceneObject> CrashedSmokes;
  float waitBegin = 0;  // seconds after the first input before the gap counts
  KindGauge gauge;
  std::string Msg1 = "Try to follow the Bobby !";
  std::string Msg2 = "Ok go test your skill driving. Follow my car, and don't get outrun !";

  float distance = 1000, maxDistance = 0;
  bool isFinnish = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;

  void GetCarDamage();
  void missionFailed(std::string msg);
  void missionOK();
  void CollisionAi() {}

 private:
  float countBegin = 0;
  bool m_subscribed = false;
};

/// The ground gap that the follow kinds judge: whole metres, over 1.5.
float GroundGap(Vec3 a, Vec3 b);
/// Counts the start delay in state 1; true while it still holds the kind back.
bool HoldsBack(float waitBegin, float& countBegin);

}  // namespace cs
