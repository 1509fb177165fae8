/*
 * Fits, previews and sells stickers, rims and spoilers with one set of functions, the differences
 * between kinds coming from the RulesOf table. ChangePart puts an item on the car on show: an
 * owned one is kept, while an unowned one is only a preview and points buyBtn at OfferPart. A
 * confirmed offer reaches BuyPart, which marks the item owned and calls ChangePart again to keep
 * it. TakeBackPreviews later swaps whatever is still unowned for the part remembered in
 * m_paidParts.
 */
#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/race_kit/vehicle_selection.h"
#include "game/race/menus/main_menu.h"

namespace cs {

/// What sets one kind of part apart from the others.
struct VehicleSelection::PartRules {
  const char* key;  // the settings key of the last paid part fitted
  int price;
  // When false, as for rims, item 0 stands in for none and the markers start at item 0 with no
  // entry for none.
  bool canBeNone;
  int CarData::*fitted;
  std::span<int> (*owned)(GameData&);
  std::vector<Ref<SceneObject>> VehicleSelection::*markers;
  int VehicleSelection::*previewed;
  // Copied from previewed when the offer is made, so trying on another item before confirming does
  // not change what is bought.
  int VehicleSelection::*toBuy;
  void (VehicleSelection::*offer)();
  void (VehicleSelection::*buy)();
};

const VehicleSelection::PartRules& VehicleSelection::RulesOf(Part part) {
  // Indexed by the value of Part, so the rows must stay in the enum's order: bonnet, side, rim,
  // spoiler.
  static const PartRules rules[] = {
      {"bonnet", kStickerPrice, true, &CarData::bonnetSticker,
       [](GameData& data) { return std::span<int>(data.bonnetStickers); }, &VehicleSelection::frontStickerSelectedImgs,
       &VehicleSelection::bonnetIndex, &VehicleSelection::bonnetStickerIndex, &VehicleSelection::ShowBonnet,
       &VehicleSelection::BuyBonnetSticker},
      {"sideSticker", kStickerPrice, true, &CarData::sideSticker,
       [](GameData& data) { return std::span<int>(data.sideStickers); }, &VehicleSelection::sideStickerSelectedImgs,
       &VehicleSelection::sideSticker, &VehicleSelection::sideStickerIndex, &VehicleSelection::ShowSideSticker,
       &VehicleSelection::BuySideSticker},
      {"carsRim", kRimPrice, false, &CarData::wheelRim, [](GameData& data) { return std::span<int>(data.rims); },
       &VehicleSelection::tireRimsSelectedImgs, &VehicleSelection::CarRimIndex, &VehicleSelection::rimIndex,
       &VehicleSelection::ShowCarRim, &VehicleSelection::BuyRim},
      {"carsSpoiler", kSpoilerPrice, true, &CarData::spoiler,
       [](GameData& data) { return std::span<int>(data.spoilers); }, &VehicleSelection::spoilerSelectedImgs,
       &VehicleSelection::carSpoiler, &VehicleSelection::spoilerIndex, &VehicleSelection::ShowCarSpoiler,
       &VehicleSelection::BuySpoilerSticker},
  };
  return rules[int(part)];
}

void VehicleSelection::ChangeBonnetSticker(int index) { ChangePart(Part::Bonnet, index); }
void VehicleSelection::ChangeSideSticker(int index) { ChangePart(Part::Side, index); }
void VehicleSelection::ChangeCarRim(int index) { ChangePart(Part::Rim, index); }
void VehicleSelection::ChangeSpoiler(int index) { ChangePart(Part::Spoiler, index); }

bool VehicleSelection::Owns(Part part, int index) const {
  const std::span<int> owned = RulesOf(part).owned(Data());
  return index >= 0 && index < int(owned.size()) && owned[index] == 1;
}

int VehicleSelection::PaidPartOf(const CarData& car, Part part) const {
  const int index = car.*RulesOf(part).fitted;
  if (Owns(part, index)) return index;
  return RulesOf(part).canBeNone ? CarData::kNone : 0;
}

void VehicleSelection::ChangePart(Part part, int index) {
  const PartRules& rules = RulesOf(part);
  const int count = int(rules.owned(Data()).size());
  // With six items a sticker may be none or 0 to 5, a rim only 0 to 5. Anything else leaves the
  // car as it is.
  if (index < CarData::kNone || index >= count || (index == CarData::kNone && !rules.canBeNone)) return;
  this->*rules.previewed = index;
  CarData& car = Car(carIndexs);
  const int markerOffset = rules.canBeNone ? 1 : 0;
  if (index == CarData::kNone) {
    LightOnly(this->*rules.markers, 0);
    SettingsStore::SetInt(rules.key, CarData::kNone);
    buyBtn->Object().SetActive(false);
    ShowPartOnCar(part, CarData::kNone);
    car.*rules.fitted = CarData::kNone;
    // None costs nothing, so it counts as paid. Without this TakeBackPreviews, which never finds
    // none owned, would put the earlier part back.
    Fitted(part) = CarData::kNone;
    return;
  }
  if (Owns(part, index)) {
    SettingsStore::SetInt(rules.key, index);
    buyBtn->Object().SetActive(false);
    // Drops an offer still waiting for confirmation, which belonged to an item no longer on show.
    MainMenu::Instance()->okBtn->onClick.Clear();
    Fitted(part) = index;
  } else {
    if (part == Part::Rim) Log::Info("RimLocked: ", SettingsStore::GetInt(rules.key));
    if (part == Part::Spoiler) Log::Info("spoilerLocked: ", SettingsStore::GetInt(rules.key));
    buyBtn->Object().SetActive(true);
    // Without clearing, each item tried on would add another offer, and one click could open
    // several, also of other kinds.
    buyBtn->onClick.Clear();
    buyBtn->onClick.Add(*this, rules.offer);
  }
  if (part == Part::Spoiler && Owns(part, index)) Log::Info("SpoilersUnlock: ", SettingsStore::GetInt(rules.key));
  ShowPartOnCar(part, index);
  car.*rules.fitted = index;  // also when only tried on: leaving the garage takes it back
  // Sticker 2 lights marker 3, because marker 0 means none; rim 2 lights marker 2.
  LightOnly(this->*rules.markers, index + markerOffset);
}

// Changes only what is seen, never the record, and works on the car at carIndexs, so that must be
// set first. Rims have no case for none: at() would throw on a negative index, and callers pass
// the first rim instead.
void VehicleSelection::ShowPartOnCar(Part part, int index) {
  const GlobalCarData& parts = GlobalCarData::Instance();
  const int car = carIndexs;
  switch (part) {
    case Part::Bonnet:
    case Part::Side: {
      Projector& projector = *(part == Part::Bonnet ? bonnetProjectors : sideProjectors).at(car);
      projector.SetEnabled(index != CarData::kNone);
      if (index == CarData::kNone) return;
      const auto& stickers = part == Part::Bonnet ? parts.bonnetStickers : parts.sideStickers;
      projector.material->SetTexture("_ShadowTex", stickers.at(index));
      return;
    }
    case Part::Rim:
      for (const Ref<MeshRenderer>& wheel : carWheels.at(car).wheelMeshes) wheel->mesh = parts.wheelsRims.at(index);
      return;
    case Part::Spoiler: {
      MeshRenderer& spoiler = *carSpoilers.at(car);
      spoiler.Object().SetActive(index != CarData::kNone);
      if (index != CarData::kNone) spoiler.mesh = parts.spoilers.at(index);
      return;
    }
  }
}

void VehicleSelection::OfferPart(Part part) {
  const PartRules& rules = RulesOf(part);
  const Ref<MainMenu> menu = MainMenu::Instance();
  // Cleared before the balance check, so that a refused offer leaves no older purchase behind the
  // confirm button.
  menu->okBtn->onClick.Clear();
  this->*rules.toBuy = this->*rules.previewed;
  // Exactly the price is enough.
  if (Data().balance < rules.price) {
    InsufficentBalance();
    return;
  }
  menu->confirmationString = Concat("Are You Sure <color=blue> $", rules.price, " </color>");
  menu->confirmationPanel->SetActive(true);
  menu->SetConfirmAction(*this, [this, buy = rules.buy] { (this->*buy)(); });
}

void VehicleSelection::BuyPart(Part part) {
  const PartRules& rules = RulesOf(part);
  const int item = this->*rules.toBuy;
  if (item < 0 || item >= int(rules.owned(Data()).size())) return;
  // Checked again here: the offer may be stale, and what is owned is never paid for twice.
  if (!Owns(part, item)) {
    if (Data().balance < rules.price) {
      InsufficentBalance();
      return;
    }
    buyBtn->Object().SetActive(false);
    DataHandler::Instance->DecreamentBalance(rules.price);
    // Must precede ChangePart, which would otherwise treat the item as a preview and offer it
    // again. With a balance of 1200, a rim at 1000 leaves 200.
    rules.owned(Data())[item] = 1;
  }
  ChangePart(part, item);
  DataHandler::Instance->Save();
}

void VehicleSelection::ShowSelectedParts() {
  ShowSelectedBonnet();
  ShowSelectedSticker();
  ShowSelectedRims();
  ShowSelectedSpoiler();
}

void VehicleSelection::ShowSelectedBonnet() { ShowSelectedPart(Part::Bonnet); }
void VehicleSelection::ShowSelectedSticker() { ShowSelectedPart(Part::Side); }
void VehicleSelection::ShowSelectedRims() { ShowSelectedPart(Part::Rim); }
void VehicleSelection::ShowSelectedSpoiler() { ShowSelectedPart(Part::Spoiler); }

void VehicleSelection::ShowSelectedPart(Part part) {
  const PartRules& rules = RulesOf(part);
  // A missing key, or one naming a part that is not owned, fits none, or the first rim, which everyone owns.
  const int none = rules.canBeNone ? CarData::kNone : 0;
  int index = SettingsStore::GetInt(rules.key, none);
  if (!Owns(part, index)) index = none;
  buyBtn->Object().SetActive(false);
  ShowPartOnCar(part, index);
  Car(carIndexs).*rules.fitted = index;
  Fitted(part) = index;
  LightOnly(this->*rules.markers, index + (rules.canBeNone ? 1 : 0));
}

void VehicleSelection::TakeBackPreviews(int car) {
  CarData& record = Car(car);
  for (const Part part : {Part::Bonnet, Part::Side, Part::Rim, Part::Spoiler}) {
    int& fitted = record.*RulesOf(part).fitted;
    // Say sticker 1 is paid and 4 was tried on: the record holds 4 and goes back to 1, unless 4
    // was bought meanwhile. m_paidParts describes only the car on show, so car has to be that one.
    if (!Owns(part, fitted)) fitted = Fitted(part);
  }
  buyBtn->Object().SetActive(false);
}

}  // namespace cs
