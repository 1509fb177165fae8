#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class AICarController;
class CheckWarn;

/// The checkpoint race: laps over a chain of rings against AI cars. The row's `opt1` is the laps, `opt2` the racers.
class RaceCheckpoint : public OlderMission {
 public:
  Ref<CheckWarn> firstCheck;
  std::vector<Ref<AICarController>> AIcars;
  Ref<SceneObject> HideDecor;  // removed 5 s into the race

  Ref<CheckWarn> currentCheck;
  Ref<AudioSource> myAudioOk;  // its own: a ring passed

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void validCheckPoint();
  void missionFailed();

 private:
  void MoveTo(const Ref<CheckWarn>& ring);
  int Position() const;

  bool destroyOnce = false;
};

/// A position in the race and the AI cars that hold it; nothing in the game fills one.
struct RacePosition {
  std::vector<Ref<AICarController>> listAiCar;
};

}  // namespace cs
