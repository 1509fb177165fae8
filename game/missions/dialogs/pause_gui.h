#pragma once

#include "game/missions/dialogs/mission_dialog.h"

namespace cs {

class ManageGUI;
class UiSlider;
class UiText;
class UiToggle;

/// The pause dialog on "PauseBox", with the control and quality options.
class PauseGui : public MissionDialog {
 public:
  Ref<UiText> textQuality, textControl;
  Ref<SceneObject> btRetryingMission;
  Ref<UiImage> imgCtrlButton, imgCtrlWheel, imgCtrlGyro;
  Sprite ctrlButton1, ctrlWheel1, ctrlGyro1;  // selected
  Sprite ctrlButton2, ctrlWheel2, ctrlGyro2;
  Ref<UiToggle> optLefthand;
  Ref<UiSlider> sliderQuality;
  Ref<SceneObject> Vemboi6;  // the cross-promotion picture; optional

  void OnCreate() override;

  /// Pauses, or resumes.
  void askForPause();

  void onClick_Resume() { askForPause(); }
  void onClick_RetryingMission();
  /// Gives up the mission, if there is one, and respawns.
  void onClick_Retry();
  void onClick_Garage();  // to the main menu
  void onClick_Home();    // to the garage
  void RestartMission();

  void onClick_ControlGyro();
  void onClick_ControlButton();
  void onClick_ControlWheel();
  void onClickOptionLefthand();
  void onClick_Quality();

 private:
  void PauseGame();
  void ResumeGame();
  void InitPauseDiag();
  void ChooseControl(int mode);
  void ShowControl();
  void ShowQuality();
  void ShowTouchControls(bool show);

  Ref<SceneObject> allControl, allGuiControl;
  Ref<ManageGUI> myGui;
};

}  // namespace cs
