/*
 * Closes a panel: FadeDisable plays an optional sound, restarts the balance count-up on both
 * result texts when in gameplay, then deactivates its own object.
 */
#include "game/missions/drift_levels/disable_image.h"

#include "engine/platform/log.h"
#include "engine/ui/graphics.h"
#include "game/core/save/data_handler.h"
#include "game/missions/drift_levels/main_menu_manager.h"

namespace cs {

void DisableImage::FadeDisable() {
  if (audioS && audioClip) audioS->PlayOneShot(audioClip);
  // Outside gameplay, or with no manager, the count-up is skipped and the panel still goes.
  if (const Ref<MainMenuManager> levels = isGamePlay ? MainMenuManager::instance : nullptr) {
    constexpr float kCountSeconds = 1.5f;
    const int balance = DataHandler::Instance->data.balance;
    levels->CountUp(*levels->TotalDriftPoints, balance, kCountSeconds);
    levels->CountUp(*levels->TotalDriftPointInChase, balance, kCountSeconds);
    Log::Info("ValueIncreaseHere");
  }
  Object().SetActive(false);
}

void DisableImage::ShowParticles() {
  if (Particles) Particles->SetActive(true);
}

}  // namespace cs
