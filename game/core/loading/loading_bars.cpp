/*
 * Fills bars at fixed speeds, unrelated to any real loading progress. FakeLoadingBar owns the
 * timing and the banner swap, and its subclasses decide what follows through OnBannerSwapped and
 * OnFull.
 */
#include "game/core/loading/loading_bars.h"

#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "packages/adverts/advert_handler.h"

namespace cs {
namespace {

constexpr float kFakeBarSpeed = 0.2f;
constexpr float kBannerSwapFill = 0.85f;

}  // namespace

void Loadingbar1::OnFirstFrame() { loadingImage->SetValue(0); }
void Loadingbar1::OnFrame() { loadingImage->SetValue(loadingImage->Value() + kLoadingBarSpeed * Clock::Delta()); }

Routine LoadingOffwithbtn::ShowButtonLater() { co_await Wait(5); }

void FakeLoadingBar::OnEnable() {
  // Cleared so that a panel shown again runs through its whole sequence once more.
  medium = oneTime = false;
  filBar->SetFillAmount(0);
  Adverts::ShowMediumBanner();
  Adverts::HideSmallBanner();
}

void FakeLoadingBar::OnFrame() {
  filBar->SetFillAmount(filBar->FillAmount() + kFakeBarSpeed * Clock::Delta());
  // The flag is set only once the fill gets here, after about 4.25 seconds, and then blocks
  // repeats on later frames.
  if (filBar->FillAmount() >= kBannerSwapFill && !std::exchange(medium, true)) {
    Adverts::HideMediumBanner();
    Adverts::ShowSmallBanner();
    OnBannerSwapped();
  }
  if (filBar->FillAmount() >= 1 && !std::exchange(oneTime, true)) OnFull();
}

void FakeLoadingScene::OnBannerSwapped() { Log::Info("AdsShowingHere"); }
void FakeLoadingScene::OnFull() { Scenes::Load(sceneName); }

void FakeLoadingScreen::OnEnable() {
  // The base call restarts the bar and puts up the medium banner.
  FakeLoadingBar::OnEnable();
  Log::Info("AdsShowingHere");
}

void FakeLoadingScreen::OnFull() {
  Screen->SetActive(true);
  Object().SetActive(false);
}

}  // namespace cs
