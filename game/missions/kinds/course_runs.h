#pragma once

#include "game/missions/kinds/frame/older_mission.h"
#include "game/missions/kinds/frame/pick_ups.h"

namespace cs {

/// The building run: two money bags in a building, then the end zone, which counts the bags before it wins.
class ParcoursMain : public OlderMission {
 public:
  Ref<SceneObject> ActiveThisone;  // shown for the mission
  Ref<SceneObject> EndMission;     // the end zone, hidden during the fly-by

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void IntroMessage();
  void MissionOK();

 protected:
  void OnIntroEnd() override;
};

class ParcoursStar : public StarPickup {};

/// The parking run: follow the way to the end zone, collecting stars.
class ParkingMain : public OlderMission {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;

  void MissionOK();
};

class ParkingStar : public StarPickup {};

}  // namespace cs
