#pragma once

#include "game/missions/kinds/frame/pick_ups.h"
#include "game/missions/kinds/heli_kind.h"

namespace cs {

class Ladder;
class ManBrain;

/// Rescue by helicopter: fly to a stranded person, slow down in the rescue zone, lower the ladder over its
/// checkpoint, let the person climb in and fly back to the base's end zone.
class RescueHeli : public HeliKind {
 public:
  enum RescueStep : int {
    stepIntro = 0,
    stepGoBeacon = 1,
    stepSlowMode = 2,
    stepLadder = 3,       // never entered
    stepMenInCopter = 4,  // never entered
    stepManClimbLadder = 5,
    stepGoBack = 6,
  };

  Ref<SceneObject> CameraClimbLadder;  // where the camera watches the climb from
  Ref<ManBrain> myMan;
  Ref<Ladder> myLadder;
  Ref<SceneObject> CheckLadder;  // the ladder checkpoint
  Ref<SceneObject> Beacon, Beacon1pos, Beacon2pos, Beacon2bpos;
  Ref<SceneObject> Star2;  // pick-ups for the way back

  int Step = stepIntro;
  bool SecondBTOn = false;  // the ladder is out
  std::string manwoman = "man", herhim = "him";

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void SecondBT() override;
  void EnterSlowMode(int id) override;
  void EnterLadderCheck();
  void SafeInCopter();
  void DeathMan();
  void MissionOK();

 private:
  void EndIntro();

  bool once = false;
};

class RescueHeliStar : public StarPickup {};

}  // namespace cs
