/*
 * Wins the mission a short wait after the player's car enters an open zone, provided the game is
 * still in play by then.
 */
#include "game/missions/markers/end_mission.h"

#include "engine/physics/collider.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/missions/manage_mission.h"
#include "game/missions/markers/clignote.h"

namespace cs {

void EndMission::OnFirstFrame() { myWarn = Get<Clignote>(); }

void EndMission::OnTriggerEnter(Collider& other) {
  const bool isOpen = !myWarn || myWarn->isWarning;
  if (Config::Step != Config::stepInGame || !isOpen || isFin || other.Object().Layer() != Layer::Player) return;
  // Keeps a second entry during the wait from queuing another win.
  isFin = true;
  After(WaitTime, &EndMission::FIN);
  if (myWarn) myWarn->setWarning(false);
}

void EndMission::FIN() {
  // Checked again because the mission may have ended during the wait.
  if (Config::Step != Config::stepInGame) return;
  onArrival.Raise();
  ManageMission::Find()->WinMission();
  isFin = false;
}

}  // namespace cs
