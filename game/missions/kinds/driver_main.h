#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class CarPhysics;

/// Type 46: drive the boss to the end zone within the speed limit. Speeding and knocks are violations; too many lose.
class DriverMain : public OlderMission {
 public:
  float TimeViolation = 3;  // seconds before another violation can count
  int MaxViolation = 8;

  bool isFinnished = false;
  float waitBeforeNextViolation = 0;
  float currentmaxspeedM = 90;  // km/h

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void GetCarDamage();
  void missionFailed();
  /// The end zone's, before its win: stars by the violations.
  void MissionOK();

  static constexpr float kCityLimit = 100, kOpenRoadLimit = 150;  // km/h

 private:
  void Violation();

  Ref<CarPhysics> myCar;
};

}  // namespace cs
