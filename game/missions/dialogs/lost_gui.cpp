/*
 * Plays the lost sound, opens the dialog a second later with the reason for the failure, and on
 * closing paces the interstitial unless the player chose to retry.
 */
#include "game/missions/dialogs/lost_gui.h"

#include "engine/audio/audio.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/manage_mission.h"
#include "game/missions/write.h"

namespace cs {

void LostGui::showLost(bool yes) {
  // A dialog still waiting for its second is dropped, so it cannot open after a close.
  CancelCalls();
  if (yes) {
    constexpr float kDialogDelay = 1;
    Get<AudioSource>()->Play();
    After(kDialogDelay, &LostGui::ShowLostDialog);
    return;
  }
  Dialogs().showLost(false);
  ShowPromotion(false);
  PaceUnlessRetrying();
}

void LostGui::ShowLostDialog() {
  const bool inMission = Config::MissionStep != Config::mstepNone;
  myBTAbortMission->SetActive(inMission);
  myRetry->text = inMission ? "RETRY MISSION" : "RESPAWN";
  textFailedExplication->text = TakeReason();
  // A crash says no more than the title does; an empty line would leave a gap.
  textFailedExplication->Object().SetActive(!textFailedExplication->text.empty());
  Dialogs().showLost(true);
  ShowPromotion(true);
}

std::string LostGui::TakeReason() {
  // Both stores are emptied, even when only one is used, so an old reason cannot turn up at the
  // next loss. The one in Config takes precedence.
  const std::string reason = std::exchange(Config::failedExplication, {});
  Write& writer = *FindOn<Write>("Main Camera");
  const std::string writersReason = std::exchange(writer.failedExplication, {});
  writer.hasFailedExplication = false;
  return reason.empty() ? writersReason : reason;
}

void LostGui::OnClickRetryMission() {
  // Set before the call, so that a showLost(false) made during it finds the flag.
  dontShowInt = true;
  ManageMission::Find()->onClickLostEndRetry();
}

void LostGui::onClick_Home() { Scenes::Load("MainMenu"); }

}  // namespace cs
