#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class CarPhysics;

/// Type 42: after a fly-by over the goal, reach the meeting point in time, optionally with a first stop
/// (MeetingFirst), without wrecking the car. `opt1` is the time limit; `opt2` = 1 turns the damage rule off.
class MeetingMain : public OlderMission {
 public:
  std::string Msg1 =
      "Hello John, this is your bestfriend Bobby. Glad you moved to Miami City. Maybe I have a job for you. Join me at "
      "the Downtown Coffee.    Bye !";
  std::string Msg2 = "Go to the Coffee to join Bobby";
  float timeIntroMessage = 7;  // seconds into the fly-by

  Ref<SceneObject> EndMission;     // the end zone, hidden during the fly-by
  Ref<SceneObject> CrashedSmokes;  // shown when the car is wrecked
  Ref<SceneObject> IntroHide;      // optional: seen only in the fly-by
  bool Has2Step = false;
  Ref<SceneObject> FirstBecon, SecondBeacon, Beacon, LookAtSecondStep;
  bool HighSpeed = false;
  float HighSpeedValue = 300;  // km/h, the car's real cap during the mission

  bool isFinnished = false;
  float lastMaxRealSpeed = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void IntroMessage();
  void GetCarDamage();
  void missionFailed(std::string msg);
  /// The first stop was made.
  void FistStepOk();
  void RetournCar();
  /// The end zone's, before its win: stars by the time left and the car's state.
  void MissionOK();

  static constexpr float kDamagePerKnock = 0.1f;
  static constexpr float kIntactForThreeStars = 0.69f;

 protected:
  void OnIntroEnd() override;

 private:
  bool CountsDamage() const { return Row().opt2 != 1; }

  Ref<CarPhysics> myPlayer;
};

/// The first stop's trigger: stopping in it tells the meeting.
class MeetingFirst : public Component {
 public:
  bool isOk = false;

  void OnFirstFrame() override;
  void OnTriggerStay(Collider& other) override;

  static constexpr float kStoppedSpeed = 5;  // m/s

 private:
  Ref<CarPhysics> myCar;
  Ref<MeetingMain> myMission;
};

}  // namespace cs
