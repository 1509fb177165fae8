#pragma once

#include "engine/scene/component.h"

namespace cs {

/// On "GuiManager": shows one dialog panel at a time, and the drift HUD when there is none.
class ManageDialog : public Component {
 public:
  Ref<SceneObject> Canvas, CanvasDrift;
  Ref<SceneObject> PauseUI, WinUI, LostUI, LoadingMission, PauseLowFpsUI, MissionsUI;
  Ref<SceneObject> Canvas_;  // carries the UIActive that saves free-roam progress

  bool activeAchievement = false;

  static Ref<ManageDialog> Find();

  void showLoadingMission(bool yes) { Show(LoadingMission, yes); }
  void showWin(bool yes) { Show(WinUI, yes); }
  void showLost(bool yes) { Show(LostUI, yes); }
  void showPause(bool yes) { Show(PauseUI, yes); }
  void showPauseLowFps(bool yes) { Show(PauseLowFpsUI, yes); }
  void showMissions(bool yes) { Show(MissionsUI, yes); }

  void showAchievement();
  void ShowAchievmentNow();
  void hideAchievment() { activeAchievement = false; }

  /// A dialog or an achievement is on screen.
  bool IsShowingAny() const { return Canvas->IsActiveSelf() || activeAchievement; }

 private:
  void Show(const Ref<SceneObject>& panel, bool yes);
};

}  // namespace cs
