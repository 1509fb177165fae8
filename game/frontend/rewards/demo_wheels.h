#pragma once

#include "engine/ui/controls.h"
#include "packages/picker_wheel/picker_wheel.h"

namespace cs {

/// The reward wheel: one free spin, then one for each video.
class DemoWHEELS : public Component {
 public:
  Ref<PickerWheel> pickerWheel;
  Ref<UiButton> uiSpinButton, watchRewardedBtn;
  Ref<UiText> uiSpinButtonText, rewardText, RewardClaimText, RewardClaimTextInBtn;
  Ref<SceneObject> claimButton, noThanksBtn, RewardIcon, coinsParticles, spinnerObj, rewardVideoPanel;
  std::vector<Ref<SceneObject>> confetiParticles;
  Ref<UiImage> watchRewardVideoImg;
  Ref<AudioSource> counterAudio;

  void OnFirstFrame() override;

  void WatchRewardedVideo();
  void SipnReward();
  void rewardDone();
  void claimBtn();
  void ClaimRewardedVideo();
  void Watch2XRewardedVideo();
  void spinnerOff() { spinnerObj->SetActive(false); }
  void SpinComplete() {}
  /// The coins that the next claim pays.
  int Owed() const { return ammount; }

 private:
  void SpinForFree();
  void Spin(bool isFree);
  void Win(const WheelPiece& piece, bool isFree);
  void ThrowConfetti();

  int ammount = 0;  // the coins that the next claim pays, or that the last one paid
  bool m_claimed = false;
};

}  // namespace cs
