/*
 * Plays a sound, schedules six firework launches and removes its object after kLifetime. Closing
 * early and timing out both end in OnDestroy, which tells ManageDialog to hide the achievement.
 */
#include "game/frontend/profile/achievement.h"

#include "engine/audio/audio.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/missions/dialogs/manage_dialog.h"

namespace cs {
namespace {

constexpr float kLifetime = 12;  // seconds

}  // namespace

void Achievement::OnFirstFrame() {
  Get<AudioSource>()->Play();
  // The launches fall at 0.2, 0.5 and 0.8 seconds, then at 1.2, 1.5 and 1.8.
  for (const float round : {0.f, 1.f}) {
    LaunchAfter(round + 0.2f, Firework1);
    LaunchAfter(round + 0.5f, Firework2);
    LaunchAfter(round + 0.8f, Firework3);
  }
  Object().Destroy(kLifetime);
}

void Achievement::LaunchAfter(float seconds, const Ref<SceneObject>& firework) {
  After(seconds, [firework] {
    // A firework is still active from the first round, so it is switched off first to start again.
    firework->SetActive(false);
    firework->SetActive(true);
  });
}

void Achievement::OnDestroy() {
  if (const Ref<ManageDialog> dialogs = FindOn<ManageDialog>("GuiManager")) dialogs->hideAchievment();
}

void Achievement::GarageBT() { Scenes::Load("MainMenu"); }

}  // namespace cs
