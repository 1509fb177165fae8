/*
 * Starts a cell's mission when it is clicked, and switches the cell's look between locked, open
 * and next to play.
 */
#include "game/missions/dialogs/item_mission.h"

#include "engine/scene/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/missions/manage_mission.h"

namespace cs {

void ItemMission::OnClickBT() {
  // Clicks are ignored unless the mission list is the current step.
  if (Config::Step != Config::stepShowMissions) return;
  Instantiate(Resources::LoadTemplate("Fade"));
  ManageMission& hub = *ManageMission::Find();
  hub.PreLaunchMission(hub.GetStartMissionFromSpotId(spotId), initMissionId);
}

void ItemMission::SetEnabled(bool yes) {
  bt->interactable = yes;
  // nbDPGoal keeps the goal while the label is blank, so unlocking can bring it back.
  DPGoal->text = yes ? nbDPGoal : "";
  DPTile->text = yes ? "DriftPoint" : "";
  Locked->SetActive(!yes);
}

void ItemMission::SetCurrentMission(bool yes) {
  constexpr Color kNextColor{0.4f, 1, 0.4f, 1};
  box->color = yes ? kNextColor : kWhite;
}

}  // namespace cs
