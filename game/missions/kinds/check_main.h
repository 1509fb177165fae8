#pragma once

#include "game/missions/kinds/frame/older_mission.h"
#include "game/missions/kinds/frame/pick_ups.h"

namespace cs {

class CheckWarn;

/// The checkpoint course: a chain of rings against the clock, with a cone, border or 240 km/h bonus. The end zone,
/// opened at the last ring, wins.
class CheckMain : public OlderMission {
 public:
  Ref<CheckWarn> firstCheck;
  bool HighSpeed = false;  // the car may reach 240 km/h for a bonus
  Ref<AudioSource> audioStar;
  std::string MsgEnd = "Good, you are hired !!";
  std::string MsgBegin =
      "This is time to test your dexterity ! Go through the checkpoints. If you are good, you will be hired !";

  Ref<CheckWarn> currentCheck;
  bool isFinnished = false;
  bool isTouchCone = false;
  bool isCheckpointMainMission = true;  // false under the helicopter tutorial
  bool isReach240 = false;
  bool passFirstCheck = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  void validCheckPoint();
  void TouchCone();
  void ReachSpeed();
  void getStar() override;
  void MissionOK();

 private:
  void LastRingPassed();

  float lastMaxRealSpeed = 0;
  bool m_speedRaised = false;
};

/// A star pick-up of the checkpoint course.
class CheckStar : public StarPickup {};

/// A cone or a border of the course: touching it costs the three-star time bonus.
class ConeTouched : public Component {
 public:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<CheckMain> myCheckmain;
};

class GrassTouched : public ConeTouched {};

}  // namespace cs
