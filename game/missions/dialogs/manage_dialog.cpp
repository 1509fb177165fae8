/*
 * Sets all six panels and both canvases on each show or hide, and brings up an achievement three
 * seconds after it is asked for.
 */
#include "game/missions/dialogs/manage_dialog.h"

#include "engine/scene/find.h"
#include "engine/scene/resources.h"

namespace cs {

Ref<ManageDialog> ManageDialog::Find() { return FindOn<ManageDialog>("GuiManager"); }

void ManageDialog::Show(const Ref<SceneObject>& panel, bool yes) {
  for (const Ref<SceneObject>& each : {PauseUI, WinUI, LostUI, LoadingMission, PauseLowFpsUI, MissionsUI}) {
    // When yes is false, each panel goes off, whichever one was passed.
    each->SetActive(yes && each == panel);
  }
  Canvas->SetActive(yes);
  CanvasDrift->SetActive(!yes);
}

void ManageDialog::showAchievement() {
  constexpr float kDelay = 3;
  After(kDelay, &ManageDialog::ShowAchievmentNow);
}

void ManageDialog::ShowAchievmentNow() {
  activeAchievement = true;
  Instantiate(Resources::LoadTemplate("Achievement"));
}

}  // namespace cs
