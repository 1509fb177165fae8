#pragma once

#include "engine/scene/component.h"

namespace cs {

/// A scene's banners, and the operations that its buttons call to show adverts.
class AdCalling : public Component {
 public:
  static constexpr int kFreeCoins = 1000;

  Ref<SceneObject> rewardPanel;  // optional; hidden once the free coins are paid

  void OnFirstFrame() override;

  void ShowingBanners();
  void LoadInterstitial();
  void ShowInterstitial();
  /// "FreeCoins" or "Fuel".
  void ShowRewardVideo(std::string_view Reward);
  void FreeCoins();
};

}  // namespace cs
