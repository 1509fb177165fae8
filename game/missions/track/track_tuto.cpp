/*
 * Shows a hint on a limited number of starts, counted in the settings store, and removes it after
 * its lifetime, or sooner if a mission window opens or the game pauses.
 */
#include "game/missions/track/track_tuto.h"

#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/missions/dialogs/manage_dialog.h"

namespace cs {
namespace {

constexpr int kShowings = 2;
constexpr float kLifetime = 14;
constexpr float kFadeSpeed = 3;

}  // namespace

void TrackTuto::OnFirstFrame() {
  myDialogs = ManageDialog::Find();
  const int shown = SettingsStore::GetInt("tutorial");
  if (shown >= kShowings) {
    Object().Destroy();
    return;
  }
  SettingsStore::SetInt("tutorial", shown + 1);
  SettingsStore::Save();
  Object().Destroy(kLifetime);
}

void TrackTuto::OnFrame() {
  if (myDialogs->MissionsUI->IsActive() || Config::Step == Config::stepPause) Object().Destroy();
  if (fade >= 1) return;
  // From -6 at 3 a second, the hint stays invisible for 2 seconds, then takes a third of a second
  // to appear.
  fade += kFadeSpeed * Clock::Delta();
  for (const Ref<UiGraphic>& graphic : allR) graphic->alpha = Clamp01(fade);
}

}  // namespace cs
