/*
 * Leads from the splash to the loading scene, and from there to the game. The loading bar runs as
 * a routine each time its object is enabled, then either offers a button or loads a scene. The
 * graphics panel hands over to it through Loading::instance.
 */
#include "game/core/loading/boot_screens.h"

#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/loading/loading_bars.h"
#include "game/core/scene_index.h"

namespace cs {

Routine SplashPanel::changeScene() {
  co_await Wait(8);
  Scenes::Load(SceneIndex::kLoading);
}

void Loading::ChangePanels() {
  if (j == 1) {
    Log::Info("TheValue'1' is here");
    profilePanel->SetActive(true);
  } else if (j == 2) {
    Log::Info("TheValue'2' is here");
  }
}

Routine Loading::LoadingBar(float start) {
  seconds = start;
  while (seconds <= 1) {
    seconds += kLoadingBarSpeed * Clock::Delta();
    if (loadingImage) loadingImage->SetFillAmount(seconds);
    co_await NextFrame();
  }
  // The last fill set is above 1, so this passes only if the image holds it at 1. Without an image
  // nothing is loaded.
  if (!loadingImage || loadingImage->FillAmount() != 1) co_return;
  if (startFakeLoading) {
    if (ContinueBtn) ContinueBtn->SetActive(true);
    Log::Info("Do here what ever you want");
    co_return;
  }
  co_await Wait(4);
  LoadNextScene();
}

void Loading::LoadNextScene() const {
  if (SettingsStore::GetInt("sceneOnOnce") != 0) return Scenes::Load(SceneIndex);
  // Qualified because the member SceneIndex hides the namespace of that name.
  Scenes::Load(cs::SceneIndex::kFirstRun);
  SettingsStore::SetInt("sceneOnOnce", 1);
}

void GraphicPanel::Btn() {
  Loadings->SetActive(true);
  // Needs a Loading whose OnCreate has already set the instance.
  Loading::instance->PanelSequence(1);
  Object().SetActive(false);
}

void GraphicPanel::SelectGraphic(int Value) {
  if (Value < kHigh || Value > kLow) return;
  HighOff->SetActive(Value == kHigh);
  MadiumOff->SetActive(Value == kMedium);
  LowOff->SetActive(Value == kLow);
}

}  // namespace cs
