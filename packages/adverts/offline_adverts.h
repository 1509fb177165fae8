#pragma once

#include <array>
#include <optional>

#include "engine/scene/template.h"
#include "packages/adverts/advert_handler.h"

namespace cs {

/// The handler of a build without an advertising network. It keeps track of banners and draws nothing for them
/// or for interstitials; a rewarded advert is a short card.
class OfflineAdverts : public AdvertHandler {
 public:
  Template rewardCard;    // optional
  float cardSeconds = 1;  // unscaled

  void ShowSmallBanner(SmallBanner banner) override { m_smallBanners[int(banner)] = true; }
  void HideSmallBanner(SmallBanner banner) override { m_smallBanners[int(banner)] = false; }
  void ShowMediumBanner(BannerPosition position) override { m_mediumBanner = position; }
  void HideMediumBanner() override { m_mediumBanner.reset(); }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  /// Ignored while a card is up.
  void ShowRewarded(std::function<void()> reward) override;

  bool ShowsSmallBanner(SmallBanner banner) const { return m_smallBanners[int(banner)]; }
  std::optional<BannerPosition> MediumBanner() const { return m_mediumBanner; }

 private:
  Routine PlayCard(std::function<void()> reward);

  std::array<bool, 2> m_smallBanners{};
  std::optional<BannerPosition> m_mediumBanner;
  bool m_cardIsUp = false;
};

}  // namespace cs
