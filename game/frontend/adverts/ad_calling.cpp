/*
 * Requests a scene's banners and its first interstitial on the first frame, then turns button
 * calls into advert requests. A rewarded video is given the method that pays its reward, so the
 * paying happens in that callback and not here.
 */
#include "game/frontend/adverts/ad_calling.h"

#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "game/core/player/hud/tool_board.h"
#include "game/core/save/data_handler.h"
#include "packages/adverts/advert_handler.h"

namespace cs {
namespace {

constexpr float kReloadDelay = 0.5f;

}  // namespace

void AdCalling::OnFirstFrame() {
  ShowingBanners();
  LoadInterstitial();
}

void AdCalling::ShowingBanners() {
  Adverts::ShowSmallBanner(SmallBanner::First);
  Adverts::ShowSmallBanner(SmallBanner::Second);
}

void AdCalling::LoadInterstitial() {
  Log::Info("LoadInterstitial");
  Adverts::LoadInterstitial();
}

void AdCalling::ShowInterstitial() {
  Adverts::ShowInterstitial();
  // Keeps a next interstitial on its way after each one shown.
  After(kReloadDelay, &AdCalling::LoadInterstitial);
}

void AdCalling::ShowRewardVideo(std::string_view Reward) {
  if (Reward == "FreeCoins") {
    Adverts::ShowRewarded(*this, &AdCalling::FreeCoins);
  } else if (Reward == "Fuel") {
    // The ToolBoard pays the fuel, so without one in the scene no video is offered.
    if (const auto board = FindOfType<ToolBoard>()) Adverts::ShowRewarded(*board, &ToolBoard::RefillFuel);
  }
}

void AdCalling::FreeCoins() {
  DataHandler::Instance->IncreamentBalance(kFreeCoins);
  if (rewardPanel) rewardPanel->SetActive(false);
}

}  // namespace cs
