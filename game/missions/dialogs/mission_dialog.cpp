/*
 * Gives the dialogs access to the ManageDialog above them, a common star display, and the
 * interstitial pacing for the end of a mission.
 */
#include "game/missions/dialogs/mission_dialog.h"

#include "engine/scene/resources.h"
#include "engine/ui/graphics.h"
#include "game/frontend/adverts/admob_controller.h"
#include "game/missions/dialogs/manage_dialog.h"

namespace cs {

// The dialog must sit below an object that carries a ManageDialog.
ManageDialog& MissionDialog::Dialogs() const { return *Object().GetInParents<ManageDialog>(); }

void MissionDialog::LightStars(const std::array<Ref<UiImage>, 3>& stars, int count, const Sprite& on,
                               const Sprite& off) {
  // A count of 0 or less lights no star, and 3 or more lights all.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < count ? on : off;
}

void MissionDialog::CoverAdvertLoading() { Instantiate(Resources::LoadTemplate("LoadingAds")); }

void ResultDialog::ShowInt() {
  const Ref<AdmobController> admobController = AdmobController::Find();
  if (admobController && admobController->PaceMissionInterstitial()) CoverAdvertLoading();
}

void ResultDialog::ShowPromotion(bool show) {
  if (Vemboi6) Vemboi6->SetActive(show);
}

void ResultDialog::PaceUnlessRetrying() {
  // Reading the flag also clears it, so a retry skips the pacing for one closing only.
  if (!std::exchange(dontShowInt, false)) ShowInt();
}

}  // namespace cs
