/*
 * Counts frames in windows of one second and, once enough of them were slow, freezes the game
 * behind a dialog. OnFrame closes each window and judges it through WasSlowSecond; either button
 * of the dialog ends in HideCheckFpsDialog, which undoes the freeze.
 */
#include "game/core/player/hud/fps.h"

#include "engine/audio/audio.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/drift_world/track_components.h"

namespace cs {
namespace {

constexpr int kSlowSecondsAllowed = 10;

}  // namespace

void Fps::OnFirstFrame() { lastTime = Clock::UnscaledNow(); }

void Fps::OnFrame() {
  // Unscaled time keeps the window at a real second while the game clock is slowed or stopped.
  if (Clock::UnscaledNow() - lastTime < 1) {
    ++currentFPS;
    return;
  }
  // The count rises only on slow seconds and is not reset by good ones, so the eleventh slow
  // second prompts even if they were spread out.
  if (WasSlowSecond() && ++countLowFps > kSlowSecondsAllowed) {
    Config::checkLowFps = false;
    SettingsStore::SetInt("checklowfps", SaturatingAdd(SettingsStore::GetInt("checklowfps"), 1));
    SettingsStore::Save();
    ShowCheckFpsDialog();
  }
  lastTime = Clock::UnscaledNow();
  nbFPS = std::exchange(currentFPS, 0);
}

bool Fps::WasSlowSecond() const {
  // An open offer has slowed or stopped the clock and waits for an answer: a prompt over it would hide it.
  const Ref<TrackComponents> world = TrackComponents::instance;
  return Config::checkLowFps && currentFPS < Config::constLowFps && Config::Step == Config::stepInGame &&
         Config::Quality >= Config::qualityNormal && !(world && world->IsAsking());
}

void Fps::ShowCheckFpsDialog() {
  ManageDialog::Find()->showPauseLowFps(true);
  Config::Step = Config::stepPauseLowFps;
  ManageGUI::ShowControls(false);
  Audio::SetPaused(true);
  Clock::SetScale(0);
}

void Fps::HideCheckFpsDialog() {
  ManageDialog::Find()->showPauseLowFps(false);
  // Play resumes through the not-ready step, during which InputGyro takes the device's current
  // roll as its new rest position.
  Config::Step = Config::stepInGameButNotReady;
  ManageGUI::ShowControls(true);
  // Sound stays paused if everything is muted.
  Audio::SetPaused(Config::muteAll);
  Clock::SetScale(1);
}

}  // namespace cs
