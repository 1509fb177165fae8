#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "packages/daily_rewards/daily_reward_cell.h"

namespace cs {

/// The window of the daily calendar, whose core lies on the same object. It pays what the core lets the player claim.
class DailyRewardsInterface : public Component {
 public:
  Ref<SceneObject> canvas;
  std::vector<Ref<DailyRewardCell>> dailyRewardsUI;  // one for each day
  Ref<UiButton> buttonClaim, buttonClose, buttonCloseWindow;
  Ref<UiText> textTimeDue;

  // The prize pop-up.
  Ref<SceneObject> panelReward;
  Ref<UiText> textReward, RewardTextBtn;
  Ref<UiImage> imageReward;
  Ref<UiButton> buttonCloseReward, RewardBtn;
  Ref<AudioSource> counterAudio;

  /// While this holds, the window that would open by itself waits, so that it never opens under another pop-up.
  std::function<bool()> waitWhile;

  // For developers.
  bool isDebug = false;
  Ref<SceneObject> panelDebug;
  Ref<UiButton> buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  void UpdateUI();
  /// Layout is never stale, and every day is in view.
  void SnapToReward() {}
  void WatchReward();
  void GiveReward();

 private:
  void WireButtons();
  void WireDebugButtons();
  void OnInitialize(bool error, const std::string& message);
  void OnClaimPrize(int day);
  void CheckTimeDifference();

  Ref<DailyRewards> dailyRewards;
  bool readyToClaim = false;
  bool m_openWhenFree = false;
  int days = 0;  // the day last claimed
};

}  // namespace cs
