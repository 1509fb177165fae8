#pragma once

#include "engine/ui/controls.h"

namespace cs {

/// The list of drift levels. It also greets a first visit with the profile, and saves the record on leaving the menu.
class DriftLevels : public Component {
 public:
  std::vector<Ref<UiButton>> Level;  // child 0 of each is its marker, child 1 its lock
  Ref<SceneObject> ProfilePanel, MainMenu;
  Ref<SceneObject> ModeRewardBtn, ModeBtn, showRewardGetPopUp;

  void OnFirstFrame() override;
  void OnDestroy() override;

  void InitLevels();
  /// Picks a level.
  void Levels(int index);
  /// Starts the picked one.
  void SelectLevel();
  /// 1 plays drift levels in the open world, 0 roams freely.
  void ModeSelection(int subMode);
  void ShowRewardForMode();
  void GetModeReward();

 private:
  void OpenModeButton();

  int a = 0;  // the level picked
};

}  // namespace cs
