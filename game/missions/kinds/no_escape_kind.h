#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

/// What the no-escape kinds share: each fleeing car is counted once, as stopped or as escaped, and when the row's
/// `opt2` cars are done the stopped ones give the stars. None stopped loses.
class NoEscapeKind : public OlderMission {
 public:
  bool isFinnished = false;

  /// A fleeing car was stopped; with `playMusic` the kind's own sound plays.
  void isOUT(bool playMusic);
  /// A fleeing car reached its route's end.
  void finishOK();
  void missionFin();

 protected:
  /// A car was stopped, before it is counted.
  virtual void OnOpponentStopped() {}
  /// All are done and `stopped` of them were stopped: the kind wins its way.
  virtual void OnAllDone(int stars, int stopped) = 0;

 private:
  /// Before play begins the cars may already stop or escape; they count then too, so that the end can come.
  static bool Counts();
  void CountDone();
};

}  // namespace cs
