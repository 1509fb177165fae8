#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Keeps the medium banner off while its panel shows.
class BigBannerHide : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// Swaps the small banner for the medium one when its panel appears, and leaves it so.
class ShowBigBannerLoading : public Component {
 public:
  void OnEnable() override;
  void HideSmallBanner();
};

/// Also swaps them back when the panel goes.
class ShowBigBanner : public ShowBigBannerLoading {
 public:
  void OnDisable() override;
};

}  // namespace cs
