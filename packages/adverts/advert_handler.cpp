/*
 * Lets game code ask for adverts without holding a handler. Each call looks the handler up afresh
 * and passes the request on, and the caller gets no sign when it was skipped.
 */
#include "packages/adverts/advert_handler.h"

#include "engine/scene/find.h"

namespace cs::Adverts {

void ShowSmallBanner(SmallBanner banner) {
  if (const auto handler = FindOfType<AdvertHandler>()) handler->ShowSmallBanner(banner);
}

void HideSmallBanner(SmallBanner banner) {
  if (const auto handler = FindOfType<AdvertHandler>()) handler->HideSmallBanner(banner);
}

void ShowMediumBanner(BannerPosition position) {
  if (const auto handler = FindOfType<AdvertHandler>()) handler->ShowMediumBanner(position);
}

void HideMediumBanner() {
  if (const auto handler = FindOfType<AdvertHandler>()) handler->HideMediumBanner();
}

void LoadInterstitial() {
  if (const auto handler = FindOfType<AdvertHandler>()) handler->LoadInterstitial();
}

void ShowInterstitial() {
  if (const auto handler = FindOfType<AdvertHandler>()) handler->ShowInterstitial();
}

void ShowRewarded(Component& receiver, std::function<void()> reward) {
  const auto handler = FindOfType<AdvertHandler>();
  if (!handler) return;
  // The template overload's reward captures its receiver by plain reference, so the Ref has to be
  // tested before the reward runs.
  handler->ShowRewarded([receiver = Ref(receiver), reward = std::move(reward)] {
    if (receiver) Guarded(receiver.Pointer(), reward);
  });
}

}  // namespace cs::Adverts
