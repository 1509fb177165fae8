/*
 * Runs the showroom lists in which a row is free or bought with coins. A touch records the
 * selected row and shows it on the car; an available row is also stored as the player's choice,
 * while a locked one brings up the unlock button. OnClickUnlockBT then pays for the selected row
 * and stores it through the Store override of the list.
 */
#include "game/frontend/showroom/tire_menu.h"

#include "engine/math/format.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/showroom/cam_garage.h"
#include "game/frontend/showroom/toast.h"

namespace cs {
namespace {

void ShowToast(std::string_view message) {
  if (Config::myToast) Config::myToast->showToast(message);
}

// Copies the typed references into base-class ones so that ShopList can handle both lists.
template <class Row>
std::vector<Ref<ShopRow>> AsRows(const std::vector<Ref<Row>>& rows) {
  return {rows.begin(), rows.end()};
}

}  // namespace

// Tyre 3, for example, gives "iap-tire3". Changing a kind or an ID would lose track of unlocks
// already stored.
std::string ShopRow::Key() const { return Concat("iap-", m_kind, ID); }

bool ShopRow::isAvailable() const { return CoinNeeded == 0 || SettingsStore::GetInt(Key()) != 0; }

void ShopRow::Unlock() const { SettingsStore::SetInt(Key(), 1); }

void ShopRow::RefreshUI() {
  goPrice->SetActive(!isAvailable());
  txtPrice->text = Concat(CoinNeeded);
}

void ShopList::RefreshUI() {
  for (const Ref<ShopRow>& row : Rows()) row->RefreshUI();
  HideButtons();
}

void ShopList::HideButtons() {
  UnlockBT->SetActive(false);
  if (BuyBT) BuyBT->SetActive(false);
}

// Moves just the height and keeps each button's own x. BuyBT is optional.
void ShopList::OfferUnlock(const ShopRow& row) {
  const float height = row.Get<UiRect>()->ScreenPosition().y;
  for (const Ref<SceneObject>& button : {UnlockBT, BuyBT}) {
    if (!button) continue;
    button->SetActive(true);
    UiRect& rect = *button->Get<UiRect>();
    rect.SetScreenPosition({rect.ScreenPosition().x, height});
  }
}

void ShopList::OnClickUnlockBT() {
  if (myGarage->audioClic) myGarage->audioClic->Play();
  ShopRow& row = *Rows().at(Selected());
  DataHandler& owner = *DataHandler::Instance;
  // The balance is read again here, so that a second tap after the coins were spent is refused.
  if (owner.data.balance < row.CoinNeeded) {
    ShowToast("You have not enough Coins");
    return;
  }
  // Payment comes first, then the unlock flag. Store ends in SettingsStore::Save, so the flag is
  // already set when the settings are saved.
  owner.DecreamentBalance(row.CoinNeeded);
  myGarage->RefreshCoinUI();
  row.Unlock();
  owner.Save();
  row.RefreshUI();
  Store();
  RefreshUI();
  ShowToast(UnlockedMessage());
}

std::vector<Ref<ShopRow>> TireMenu::Rows() const { return AsRows(allTires); }

void TireMenu::OnClickTire(int i) {
  // Set before anything else, since SaveTire and a later unlock both read the row from it.
  SelectedTire = i;
  if (myGarage->audioClic) myGarage->audioClic->Play();
  const TireOne& row = *allTires.at(i);
  if (row.isAvailable()) {
    SaveTire();
    myGarage->ChangeTire(Config::TIRE);
    return;
  }
  OfferUnlock(row);
  // A preview: the car shows the tyre, but Config::TIRE and the settings keep the old one.
  myGarage->ChangeTire(row.ID);
}

void TireMenu::SaveTire() {
  HideButtons();
  Config::TIRE = allTires.at(SelectedTire)->ID;
  SettingsStore::SetInt("tire", Config::TIRE);
  SettingsStore::Save();
}

std::vector<Ref<ShopRow>> SmokeMenu::Rows() const { return AsRows(allColors); }

void SmokeMenu::OnClickColor(int i) {
  SelectedColor = i;
  if (myGarage->audioClic) myGarage->audioClic->Play();
  const SmokeColorOne& row = *allColors.at(i);
  if (row.isAvailable()) {
    SaveColor();
    myGarage->ChangeSmokeColor(Config::COLORSMOKE);
    return;
  }
  OfferUnlock(row);
  myGarage->ChangeSmokeColor(row.SmokeColor);
}

void SmokeMenu::SaveColor() {
  HideButtons();
  // Only red, green and blue go to the settings; alpha is not stored.
  Config::COLORSMOKE = allColors.at(SelectedColor)->SmokeColor;
  SettingsStore::SetFloat("smokecolor-r", Config::COLORSMOKE.r);
  SettingsStore::SetFloat("smokecolor-g", Config::COLORSMOKE.g);
  SettingsStore::SetFloat("smokecolor-b", Config::COLORSMOKE.b);
  SettingsStore::Save();
}

}  // namespace cs
