#pragma once

#include "game/missions/dialogs/mission_dialog.h"

namespace cs {

class UiText;

/// The lost dialog: says why, and offers a retry or, in free roam, a respawn.
class LostGui : public ResultDialog {
 public:
  Ref<UiText> myRetry, textFailedExplication;
  Ref<SceneObject> myBTAbortMission;

  void showLost(bool yes);
  void ShowLostDialog();
  void OnClickRetryMission();
  void onClick_Home();

 private:
  static std::string TakeReason();
};

}  // namespace cs
