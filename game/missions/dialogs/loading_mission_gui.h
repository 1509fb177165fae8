#pragma once

#include "engine/scene/event.h"
#include "game/missions/dialogs/mission_dialog.h"

namespace cs {

class UiText;

/// The briefing, and its refuel variant. The Go button appears after a few seconds.
class LoadingMissionGui : public MissionDialog {
 public:
  enum Variant : int { kBriefing, kRefuel };

  Ref<SceneObject> UILoadingMission, BtGo, BtLoading;
  Ref<UiText> NbMission, NameMission, Label1, Label2, Label3, Objective, Loading, DriftPointGoal, DriftCoinsPrize;
  Ref<UiImage> Star1, Star2, Star3;
  Sprite StarOn, StarOff;

  Ref<SceneObject> UIRefuel, BtGoFUEL, BtLoadingFUEL;
  Ref<UiText> LoadingFUEL, KMtext, Speedtext, Startext;
  Ref<UiImage> foregroundProgress;

  Event<> onFilled;  // the texts are a drift track's; another kind of mission rewords them here

  void OnCreate() override { SetEnabled(false); }
  void OnFrame() override;

  void showLoadingMission(bool yes, int type);
  void ShowInt();

 private:
  void Open();
  void FillBriefing();
  void FillRefuel();
  void ShowGo(bool ready);
  void AdvanceLoadingText();

  int typeLoading = kBriefing;
  float countLoading = 0, countLoading2 = 0;
  int StepLoading = 0;
};

}  // namespace cs
