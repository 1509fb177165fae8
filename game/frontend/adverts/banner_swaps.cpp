/*
 * Ties the small and medium banners to panels, swapping them as a panel's object is enabled or
 * disabled.
 */
#include "game/frontend/adverts/banner_swaps.h"

#include "engine/platform/log.h"
#include "packages/adverts/advert_handler.h"

namespace cs {
namespace {

constexpr float kSwapDelay = 1;

}  // namespace

void BigBannerHide::OnEnable() {
  Adverts::HideMediumBanner();
  Log::Info("MediumBannerShowingHere");
}

void BigBannerHide::OnDisable() { Adverts::ShowMediumBanner(); }

void ShowBigBannerLoading::OnEnable() {
  Adverts::HideSmallBanner();
  Log::Info("AdsShowingHere");
  After(kSwapDelay, &ShowBigBannerLoading::HideSmallBanner);
}

void ShowBigBannerLoading::HideSmallBanner() {
  Adverts::HideSmallBanner();
  Adverts::ShowMediumBanner();
}

void ShowBigBanner::OnDisable() {
  // Without this, a panel closed within the first second would still get its delayed swap, leaving
  // the medium banner up after the panel has gone.
  CancelCalls();
  Adverts::HideMediumBanner();
  Adverts::ShowSmallBanner();
}

}  // namespace cs
