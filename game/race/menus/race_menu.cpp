/*
 * Runs the hand-over to a race as a timed routine that waits, shows the loading panel, waits
 * again, then requests the scene and copies its progress to the slider.
 */
#include "game/race/menus/race_menu.h"

#include "engine/platform/log.h"
#include "game/core/assets/runtime_data.h"
#include "game/race/menus/main_menu.h"

namespace cs {

void RaceMenu::StartLoading(const LevelData& level) {
  if (m_starting) return;
  m_starting = true;
  Start(LoadRoutine(level.sceneName));
}

void RaceMenu::OnDisable() {
  // Once a load exists the flag stays set, so StartLoading refuses another.
  if (!async) m_starting = false;
}

Routine RaceMenu::LoadRoutine(std::string sceneName) {
  co_await Wait(kPauseBeforeLoading);
  if (const Ref<MainMenu> menu = MainMenu::Instance()) menu->loading->SetActive(true);
  co_await Wait(kLoadingPanelSeconds);
  async = Scenes::LoadAsync(sceneName);
  while (!async->done) {
    if (loadingSlider) loadingSlider->SetValue(async->progress, Notify::No);
    co_await NextFrame();
  }
}

}  // namespace cs
