#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class CarPhysics;

/// Type 31: reach the accident before the time is up, and stop there. `opt2` = 1 makes it a car accident.
class RescueMain : public OlderMission {
 public:
  Ref<SceneObject> Beacon;  // the accident
  std::string Msg1 = "Go to the plane accident location\nGo fast !!";

  bool isFinnished = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void missionFailed(std::string msg);
  void missionOK();

  static constexpr float kArrivalRadius = 30;  // metres
  static constexpr float kArrivalSpeed = 10;   // m/s

 private:
  Ref<CarPhysics> myPlayer;
};

}  // namespace cs
