/*
 * Unlocks the drift level buttons that the player has earned and marks the picked one. Progress
 * passes through the settings store: wins are read from "Levels", and the pick is kept in
 * "Mission". Levels only moves the marker and remembers the index; SelectLevel stores it and
 * starts loading through Menu46::instance, which must exist by then.
 */
#include "game/frontend/menu/drift_levels.h"

#include "engine/storage/settings_store.h"
#include "game/core/helpers/rewarded_video.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/menu/menu46.h"

namespace cs {
namespace {

constexpr int kMarkerChild = 0, kLockChild = 1;

}  // namespace

void DriftLevels::OnFirstFrame() {
  if (SettingsStore::GetInt("Profile") == 0) {
    ProfilePanel->SetActive(true);
    MainMenu->SetActive(false);
    SettingsStore::SetInt("Profile", 1);
  }
  if (SettingsStore::GetInt("ModeBtn") == 1) OpenModeButton();
  InitLevels();
}

void DriftLevels::OnDestroy() {
  if (!DataHandler::Instance) return;
  DataHandler::Instance->Save();
  DataHandler::Instance->Load();
}

void DriftLevels::InitLevels() {
  const int last = int(Level.size()) - 1;
  // Wins count up to the number of levels; more is damage, and counts as none.
  const int won = SettingsStore::GetIntWithin("Levels", 0, int(Level.size()), 0);
  // The number of wins is also the index of the next level. With 10 levels, 3 wins open indexes 0
  // to 3, while 10 wins are capped at index 9. An empty list gives -1 and opens nothing.
  const int reached = std::min(won, last);
  for (int index = 0; index <= reached; ++index) {
    Level[index]->Object().Child(kLockChild)->SetActive(false);
    Level[index]->interactable = true;
  }
  Levels(SettingsStore::GetIntWithin("Mission", 0, last, 0));
}

void DriftLevels::Levels(int index) {
  a = index;
  for (int button = 0; button < int(Level.size()); ++button) {
    Level[button]->Object().Child(kMarkerChild)->SetActive(button == index);
  }
}

void DriftLevels::SelectLevel() {
  SettingsStore::SetInt("Mission", a);
  Menu46::instance->DriftMode();
}

void DriftLevels::ModeSelection(int subMode) { SettingsStore::SetInt("Modes", subMode); }

void DriftLevels::ShowRewardForMode() { OfferRewardedVideo(*this, &DriftLevels::GetModeReward); }

void DriftLevels::GetModeReward() {
  OpenModeButton();
  // Remembered so that OnFirstFrame opens the mode button again on later visits.
  SettingsStore::SetInt("ModeBtn", 1);
  showRewardGetPopUp->SetActive(true);
}

void DriftLevels::OpenModeButton() {
  ModeRewardBtn->SetActive(false);
  ModeBtn->Get<UiButton>()->interactable = true;
}

}  // namespace cs
