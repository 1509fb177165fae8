/*
 * Activates listed objects on creation and opens the spinner on the first run only.
 */
#include "game/core/loading/scene_openers.h"

#include "engine/storage/settings_store.h"

namespace cs {

void EnableScene::OnCreate() {
  for (const Ref<SceneObject>& object : EnableScenes) {
    if (object) object->SetActive(true);
  }
  // Returning here leaves "openspin" unset, so the first showing is not used up.
  if (!spinner) return;
  const bool isFirstTime = SettingsStore::GetInt("openspin") == 0;
  spinner->SetActive(isFirstTime);
  if (isFirstTime) SettingsStore::SetInt("openspin", 1);
}

void EnbaleScne::SkipScene() {
  cutScene->SetActive(false);
  After(0.5f, &EnbaleScne::Loadenable);
}

}  // namespace cs
