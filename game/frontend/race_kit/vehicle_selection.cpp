/*
 * Runs the garage around ChangeVehicle, which puts one car on show, makes it the selected one in
 * the record and refreshes its specs, prices, parts, paint and buttons. The car's price passes
 * from UnlockCar to CheckForBuy, which wires the buy button to a shortage panel or to a
 * confirmation that ends in BuyCar. Upgrades are charged and saved at once. OnDisable undoes
 * previews and moves off a locked car.
 */
#include "game/frontend/race_kit/vehicle_selection.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "game/core/helpers/rewarded_video.h"
#include "game/core/save/data_handler.h"
#include "game/race/menus/main_menu.h"

namespace cs {
namespace {

constexpr float kHiddenHeight = -0.9f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kDissolveEmission = 2.5f;

/// factor × log_base(count + 1), in the precision that the prices have always had.
int UpgradePrice(float factor, double base, int count) {
  // The logarithm makes prices climb ever more slowly. A count of 0 gives log(1) = 0, so the first
  // upgrade costs nothing; a speed count of 12 gives 1500 × log13(13) = 1500.
  return RoundToInt(factor * float(std::log(double(count) + 1) / std::log(base)));
}

std::string PriceLabel(std::string_view caption, std::string_view gap, int price) {
  return Concat(caption, "\t", gap, "<color=yellow>$", price, "</color>");
}

}  // namespace

GameData& VehicleSelection::Data() { return DataHandler::Instance->data; }

int VehicleSelection::SpeedPrice(int count) { return UpgradePrice(1500, 13, count); }
int VehicleSelection::AccelPrice(int count) { return UpgradePrice(1700, 12, count); }
int VehicleSelection::HandlingPrice(int count) { return UpgradePrice(1500, 7, count); }

void VehicleSelection::OnFirstFrame() {
  Log::Info("TheValueOfCoinsIs: ", SettingsStore::GetInt("coins"));
  Clock::SetScale(1);
  buyBtn->Object().SetActive(false);
  DataHandler& handler = *DataHandler::Instance;
  const int selected = std::clamp(Data().selectedCar, 0, int(vehicleShowCase.size()) - 1);
  handler.selectedCarIndex = selected;
  m_lastUsableCar = Car(selected).unlocked ? selected : 0;
  // m_showing is still false, so ChangeVehicle skips TakeBackPreviews, which would otherwise work
  // from m_paidParts before they describe any car.
  ChangeVehicle(selected);
  SetPrices();
  ShowSelectedParts();
  m_showing = true;
}

void VehicleSelection::OnDisable() {
  if (!m_showing || !DataHandler::Instance) return;
  // Previews go first, because ChangeVehicle does not take them back when the index stays the
  // same. It would then read an unowned sticker through PaidPartOf, get none, and lose the paid
  // one that m_paidParts still remembers.
  TakeBackPreviews(carIndexs);
  ChangeVehicle(Car(carIndexs).unlocked ? carIndexs : m_lastUsableCar);
  Data().DropPreviews();
  DataHandler::Instance->selectedCarIndex = Data().selectedCar;
}

void VehicleSelection::ChangeVehicle(int index) {
  if (index < 0 || index >= int(vehicleShowCase.size())) return;
  // Has to come before carIndexs and m_paidParts move on to the new car, as both still describe
  // the one being left.
  if (m_showing && index != carIndexs) TakeBackPreviews(carIndexs);
  carIndexs = index;
  for (const Ref<SceneObject>& car : vehicleShowCase) {
    car->SetActive(false);
    Vec3 position = car->LocalPosition();
    position.y = kHiddenHeight;
    car->SetLocalPosition(position);
  }
  vehicleShowCase[index]->SetActive(true);
  SetupSpecs(index);
  // SetPrices and ChangeCarColor find their car through this index, so it must be set before they
  // run.
  DataHandler::Instance->selectedCarIndex = index;
  Data().selectedCar = index;
  SetPrices();

  const CarData& car = Car(index);
  // Parts that are not owned are filtered out here, so the calls below fit paid parts or none and
  // leave buyBtn hidden, provided the first rim is owned.
  for (const Part part : {Part::Bonnet, Part::Side, Part::Rim, Part::Spoiler}) Fitted(part) = PaidPartOf(car, part);
  ChangeBonnetSticker(Fitted(Part::Bonnet));
  ChangeSideSticker(Fitted(Part::Side));
  ChangeCarRim(Fitted(Part::Rim));
  ChangeSpoiler(Fitted(Part::Spoiler));
  ChangeCarColor(car.color);  // the saved paint, shown again
  const bool unlocked = UnlockCar(index);
  SetupLockedButtons(unlocked);
  if (unlocked) m_lastUsableCar = index;

  if (particles.empty()) return;
  Log::Info("PariclesPlayHere");
  for (const Ref<SceneObject>& effect : particles) {
    if (const Ref<ParticleSystem> system = effect->Get<ParticleSystem>()) system->Play();
  }
}

void VehicleSelection::NextCar() { ChangeVehicle((carIndexs + 1) % int(vehicleShowCase.size())); }

void VehicleSelection::PrevCar() {
  const int count = int(vehicleShowCase.size());
  // Adding count first keeps the remainder from going negative: from car 0 of 5, (0 + 5 - 1) % 5 =
  // 4.
  ChangeVehicle((carIndexs + count - 1) % count);
}

void VehicleSelection::SetupSpecs(int index) {
  const CarData& car = Car(index);
  accelSlider->SetValue(car.carAccel, Notify::No);
  speedSlider->SetValue(car.carSpeed, Notify::No);
  handelingSlider->SetValue(car.handelling, Notify::No);
}

void VehicleSelection::SetPrices() {
  carIndex = DataHandler::Instance->selectedCarIndex;
  const CarData& car = Car(carIndex);
  speedUpTxt->text = PriceLabel("Speed-", "  ", SpeedPrice(car.SpeedUpgradeCount));
  accelUpTxt->text = PriceLabel("Accelration-", " ", AccelPrice(car.AccelUpgradeCount));
  handleUpTxt->text = PriceLabel("Handle-", " ", HandlingPrice(car.HandllingUpgradeCount));
  // The comparison is strict here and in Upgrade, so an upgrade is still sold at a count of
  // exactly kMostUpgrades.
  if (car.HandllingUpgradeCount > kMostUpgrades) handleUpTxt->text.clear();
  if (car.AccelUpgradeCount > kMostUpgrades) accelUpTxt->text.clear();
  if (car.SpeedUpgradeCount > kMostUpgrades) speedUpTxt->text.clear();
}

void VehicleSelection::UpgradeSpeed() {
  Upgrade(&CarData::SpeedUpgradeCount, &CarData::carSpeed, kSpeedStep, &SpeedPrice, speedUpTxt);
}
void VehicleSelection::UpgradeAccel() {
  Upgrade(&CarData::AccelUpgradeCount, &CarData::carAccel, kAccelStep, &AccelPrice, accelUpTxt);
}
void VehicleSelection::UpgradeHandelling() {
  Upgrade(&CarData::HandllingUpgradeCount, &CarData::handelling, kHandlingStep, &HandlingPrice, handleUpTxt);
}

void VehicleSelection::Upgrade(int CarData::*count, float CarData::*statistic, float step, int (*priceOf)(int),
                               Ref<UiText>& label) {
  carIndex = DataHandler::Instance->selectedCarIndex;
  CarData& car = Car(carIndex);
  if (!car.unlocked) return;
  if (car.*count > kMostUpgrades) {
    label->text.clear();
    return;
  }
  // Taken before the count rises, so the player pays the price on the label and SetPrices can
  // already show the next one.
  const int cost = priceOf(car.*count);
  if (Data().balance < cost) {
    InsufficentBalance();
    return;
  }
  car.*statistic += step;
  car.*count += 1;
  SetPrices();
  SetupSpecs(carIndex);
  DataHandler::Instance->DecreamentBalance(cost);
  DataHandler::Instance->Save();
}

// Unlocks nothing: it reads the flag, shows or hides the buying buttons to match, and returns it.
// On the way it stores the car's price, which CheckForBuy and ConfirmationPanel compare with the
// balance.
bool VehicleSelection::UnlockCar(int id) {
  const CarData& car = Car(id);
  price = car.price;
  buyShip->text = ToText(price);
  if (car.unlocked) {
    buyButton->Object().SetActive(false);
    watchRewardedVideoBtn->Object().SetActive(false);
    buyButton->interactable = false;
    CheckForBuy();
    return true;
  }
  buyButton->Object().SetActive(true);
  watchRewardedVideoBtn->Object().SetActive(true);
  buyButton->interactable = true;
  CheckForBuy();
  return false;
}

void VehicleSelection::SetupLockedButtons(bool val) {
  for (const Ref<UiButton>& button : lockedBtns) {
    button->interactable = val;
    button->Object().SetActive(val);
  }
}

void VehicleSelection::CheckForBuy() {
  // Runs on every change of car, so old handlers are cleared first; otherwise they would pile up
  // and one click would act for several. okBtn is shared with the part offers, whose pending
  // action is dropped too.
  buyButton->onClick.Clear();
  const Ref<MainMenu> menu = MainMenu::Instance();
  menu->okBtn->onClick.Clear();
  if (Data().balance < price) {
    buyButton->onClick.Add(*this, &VehicleSelection::InsufficentBalance);
    return;
  }
  menu->confirmationString = Concat("Are You Sure <color=blue>$", price, "</color>");
  buyButton->onClick.Add(*this, &VehicleSelection::ConfirmationPanel);
  menu->SetConfirmAction(*this, [this] { BuyCar(); });
}

void VehicleSelection::ConfirmationPanel() {
  // The balance may have been spent since the button was set up.
  if (Data().balance < price) {
    InsufficentBalance();
    return;
  }
  MainMenu::Instance()->confirmationPanel->SetActive(true);
}

void VehicleSelection::InsufficentBalance() { MainMenu::Instance()->insuffecientPanel->SetActive(true); }

void VehicleSelection::BuyCar() {
  const int id = DataHandler::Instance->selectedCarIndex;
  CarData& car = Car(id);
  // Stops a second confirmation from charging for the same car again.
  if (car.bought) return;
  if (Data().balance < car.price) {
    InsufficentBalance();
    return;
  }
  car.unlocked = true;
  SetupLockedButtons(true);
  car.bought = true;
  // Needs unlocked to be set above: UnlockCar returns that flag, and with false nothing would be
  // charged. It also reloads price from this car, so the sum taken is the one just checked.
  if (UnlockCar(id)) DataHandler::Instance->DecreamentBalance(price);
  buyButton->Object().SetActive(false);
  m_lastUsableCar = id;
  DataHandler::Instance->Save();
}

void VehicleSelection::WatchRewardedVideoToUnlockCar() {
  // The player may move to another car before the callback runs, so the reward stays tied to this
  // one. If it is no longer on show, only its flag changes and the current car's buttons are left
  // alone.
  const int asked = carIndexs;
  OfferRewardedVideo(*this, [this, asked] {
    if (asked == carIndexs) {
      UnlockCarInReward();
    } else {
      Car(asked).unlocked = true;
    }
  });
}

void VehicleSelection::UnlockCarInReward() {
  Car(DataHandler::Instance->selectedCarIndex).unlocked = true;
  m_lastUsableCar = DataHandler::Instance->selectedCarIndex;
  SetupLockedButtons(true);
  buyButton->Object().SetActive(false);
  watchRewardedVideoBtn->Object().SetActive(false);
}

void VehicleSelection::ChangeCarColor(int colorID) {
  if (colorID < 0 || colorID >= int(colorPallets.size())) return;
  Car(DataHandler::Instance->selectedCarIndex).color = colorID;
  SetupCarColor(DataHandler::Instance->selectedCarIndex);
  LightOnly(colorSelectedImgs, colorID);
}

void VehicleSelection::SetupCarColor(int id) {
  const int paint = Car(id).color;
  if (paint < 0 || paint >= int(colorPallets.size())) return;
  const MaterialPtr& body = carMaterialIndexes.at(id);
  body->SetColor("_Color", colorPallets[paint].baseColor);
  body->SetColor("_FresnelColor", colorPallets[paint].frenselColor);
}

void VehicleSelection::DoScaleImage(int i, float scaleAmount) {
  if (i < 0 || i >= int(scalingImages.size())) return;
  TweenScale(*scalingImages[i], Vec3(scaleAmount), kScaleSeconds);
}

void VehicleSelection::SetupUpgradeImage(int id) {
  if (id < 0 || id >= int(upgradeSprites.size())) return;
  upgradeImage->sprite = upgradeSprites[id];
  upgradeImage->SetNativeSize();
}

void VehicleSelection::CarSelectionEvent() { Log::Info("LogEventHere"); }
void VehicleSelection::CarCustomisationEvent() { Log::Info("LogEventHere"); }

Routine VehicleSelection::DissolveEffect(int id) {
  if (carChangeEffect) carChangeEffect->Play();
  const std::vector<Ref<MeshRenderer>> renderers = vehicleShowCase.at(id)->GetAllInChildren<MeshRenderer>();
  float dissolve = 1;
  while (dissolve >= 0) {
    // Lowered before it is written, so the last value may be below zero: 0.01 less a 0.02 second
    // frame writes -0.01 and ends the loop. The whole run takes about a second.
    dissolve -= Clock::Delta();
    for (const Ref<MeshRenderer>& renderer : renderers) {
      if (!renderer || renderer->materials.empty()) continue;
      renderer->materials[0]->SetFloat("_SliceAmount", dissolve);
      renderer->materials[0]->SetFloat("_EmissionAmount", kDissolveEmission);
    }
    co_await NextFrame();
  }
}

void VehicleSelection::LightOnly(std::vector<Ref<SceneObject>>& markers, int lit) {
  // An index outside the list, such as a negative one, turns them all off.
  for (int marker = 0; marker < int(markers.size()); ++marker) markers[marker]->SetActive(marker == lit);
}

}  // namespace cs
