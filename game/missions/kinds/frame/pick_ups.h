#pragma once

#include "engine/scene/component.h"

namespace cs {

class OlderMission;

/// A star to pick up: when the player's vehicle enters it, it hides itself and tells the kind on its parent.
/// It counts in any state. Each kind names its own (`CheckStar`, `ParcoursStar`, ...).
class StarPickup : public Component {
 public:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<OlderMission> m_mission;
};

/// A zone where the kind on its parent slows the player's vehicle. It counts the player's colliders inside.
/// Each kind names its own (`SlowModeCanadair`, `WreckSlowmode`, ...).
class SlowZone : public Component {
 public:
  int ID = 0;
  bool HandlesExit = true;    // the rescue kind's zone keeps the slow mode once entered
  bool ExitCallsKind = true;  // some zones only forget their count when left

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int nbCol = 0;

 private:
  Ref<OlderMission> m_mission;
};

/// The rescue kind's zone: once entered, the slow mode holds.
class SlowMode : public SlowZone {
 public:
  SlowMode() { HandlesExit = false; }
};

}  // namespace cs
