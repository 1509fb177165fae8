#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

/// Type 26: crash as many traffic cars as possible before the time is up. The traffic cars report their crashes
/// through `Config.mDemolitionCar` while this is enabled.
class DemolitionCar : public OlderMission {
 public:
  bool isFinnished = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void CarDestroyed();
  void missionOk();
};

}  // namespace cs
