/*
 * Small, separate panel components that react to being enabled, to their first frame or to a
 * timer. Two of them also use the settings, to remember a first visit and to look up whether the
 * game was rated.
 */
#include "game/frontend/menu/panel_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"

namespace cs {
namespace {

constexpr float kFirstHintDelay = 3;  // seconds
constexpr float kHintSpeed = 1.5f;

}  // namespace

void ActiveNextBn::OnEnable() {
  canvasGroup = Get<UiGroup>();
  After(timer, &ActiveNextBn::ActiveBtn);
}

void ActiveNextBn::ActiveBtn() {
  Log::Info("ButtonActive");
  canvasGroup->alpha = 1;
}

void DelayInParticles::ShowParticles() {
  if (particles) particles->SetActive(true);
}

void EnableDisableObjects::ShowOthers(bool shown) {
  for (const Ref<SceneObject>& other : EnableDisableGObjects) {
    if (other) other->SetActive(shown);
  }
}

void EnableDisableObjects::MainMenu() {
  // The mark is kept in the settings, so a later visit finds 1 and leaves the panel alone.
  if (SettingsStore::GetInt("MainMenu") != 0) return;
  MainMenuPanel->SetActive(true);
  SettingsStore::SetInt("MainMenu", 1);
}

void EnvironmentOn::OnFirstFrame() {
  if (ENV) ENV->SetActive(true);
}

void BuyMenu::OnEnable() { RatePanel->interactable = SettingsStore::GetInt("already_rate") == 0; }

void BuyWarning::OnFirstFrame() {
  myAnim = Get<Animator>();
  // Hz is a period, not a frequency: a larger value makes the hint rarer.
  Every(kFirstHintDelay, Hz, &BuyWarning::PlayAnim);
}

void BuyWarning::PlayAnim() {
  myAnim->SetStateSpeed(kClip, kHintSpeed);
  myAnim->Play(kClip);
}

}  // namespace cs
