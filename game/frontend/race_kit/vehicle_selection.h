#pragma once

#include <span>

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"
#include "game/core/assets/global_car_data.h"
#include "game/core/save/game_data.h"

namespace cs {

/// A showcase car's four wheels.
struct WheelRims {
  std::vector<Ref<MeshRenderer>> wheelMeshes;
};

struct Spoilers {
  std::vector<MeshPtr> SpoilersMesh;
};

/// The race mode's garage: one car of the save record at a time, bought for coins or a video, upgraded, painted and
/// fitted with stickers, rims and a spoiler. A part is bought once and then fits any car. It writes the record in
/// memory; leaving takes back whatever was only tried on.
class VehicleSelection : public Component {
 public:
  static constexpr int kStickerPrice = 500, kSpoilerPrice = 500, kRimPrice = 1000;
  static constexpr int kMostUpgrades = CarData::kMostUpgrades;
  static constexpr float kSpeedStep = CarData::kSpeedStep, kAccelStep = CarData::kAccelStep,
                         kHandlingStep = CarData::kHandlingStep;

  std::vector<Ref<SceneObject>> vehicleShowCase;  // one for each car of the record, in its order
  std::vector<Ref<Projector>> bonnetProjectors, sideProjectors;
  std::vector<WheelRims> carWheels;
  std::vector<Ref<MeshRenderer>> carSpoilers;
  std::vector<MaterialPtr> carMaterialIndexes;  // "_Color" takes the paint
  std::vector<ColorPallets> colorPallets;

  Ref<UiSlider> accelSlider, speedSlider, handelingSlider, nosSlider;
  Ref<UiText> speedUpTxt, accelUpTxt, handleUpTxt, nosUpTxt;
  Ref<UiText> buyShip;  // the car's price
  Ref<UiButton> buyButton, watchRewardedVideoBtn;
  Ref<UiButton> buyBtn;                   // buys the part on show
  std::vector<Ref<UiButton>> lockedBtns;  // for an unlocked car only
  Ref<SceneObject> freeModeButton, careerButton, Next_Car, Prev_Car;

  Ref<ParticleSystem> carChangeEffect;
  std::vector<Ref<SceneObject>> particles;  // play on every change of car
  Ref<UiImage> upgradeImage;
  std::vector<Sprite> upgradeSprites;
  Ref<SceneObject> upgradesMaxImg, upgradesImg;
  std::vector<MaterialPtr> dissolveMats;
  std::vector<Ref<SceneObject>> scalingImages;

  // Markers. For stickers and spoilers entry 0 marks none and entry k + 1 item k.
  std::vector<Ref<SceneObject>> colorSelectedImgs, tireRimsSelectedImgs;
  std::vector<Ref<SceneObject>> frontStickerSelectedImgs, sideStickerSelectedImgs, spoilerSelectedImgs;

  void OnFirstFrame() override;
  /// Takes back what was only tried on.
  void OnDisable() override;

  void ChangeVehicle(int index);
  void NextCar();
  void PrevCar();
  void UpgradeSpeed();
  void UpgradeAccel();
  void UpgradeHandelling();
  bool UnlockCar(int id);
  void CheckForBuy();
  void WatchRewardedVideoToUnlockCar();
  void UnlockCarInReward();

  void ChangeBonnetSticker(int index);
  void ChangeSideSticker(int index);
  void ChangeCarRim(int index);
  void ChangeSpoiler(int index);
  void ShowSelectedParts();
  void ShowSelectedBonnet();
  void ShowSelectedSticker();
  void ShowSelectedRims();
  void ShowSelectedSpoiler();
  void ChangeCarColor(int colorID);

  void DoScaleImage(int i, float scaleAmount);
  void SetupUpgradeImage(int id);
  void CarSelectionEvent();
  void CarCustomisationEvent();

  static int SpeedPrice(int count);
  static int AccelPrice(int count);
  static int HandlingPrice(int count);

 private:
  enum class Part { Bonnet, Side, Rim, Spoiler };
  struct PartRules;
  static const PartRules& RulesOf(Part part);

  void SetPrices();
  void SetupSpecs(int index);
  void SetupLockedButtons(bool val);
  void BuyCar();
  void ConfirmationPanel();
  void InsufficentBalance();
  void SetupCarColor(int id);
  void ShowBonnet() { OfferPart(Part::Bonnet); }
  void ShowSideSticker() { OfferPart(Part::Side); }
  void ShowCarRim() { OfferPart(Part::Rim); }
  void ShowCarSpoiler() { OfferPart(Part::Spoiler); }
  void BuyBonnetSticker() { BuyPart(Part::Bonnet); }
  void BuySideSticker() { BuyPart(Part::Side); }
  void BuyRim() { BuyPart(Part::Rim); }
  void BuySpoilerSticker() { BuyPart(Part::Spoiler); }
  Routine DissolveEffect(int id);

  // The four kinds of part share these.
  void ChangePart(Part part, int index);
  void ShowPartOnCar(Part part, int index);
  void OfferPart(Part part);
  void BuyPart(Part part);
  void ShowSelectedPart(Part part);
  bool Owns(Part part, int index) const;
  int& Fitted(Part part) { return m_paidParts[int(part)]; }
  /// The car's part of that kind if it is owned, else none (the first rim for rims).
  int PaidPartOf(const CarData& car, Part part) const;
  /// The car's part of that kind goes back to what it had before anything unpaid was tried on.
  void TakeBackPreviews(int car);
  void Upgrade(int CarData::*count, float CarData::*statistic, float step, int (*price)(int), Ref<UiText>& label);
  static void LightOnly(std::vector<Ref<SceneObject>>& markers, int lit);

  static GameData& Data();
  CarData& Car(int index) { return Data().carData.at(index); }

  int carIndex = 0, carIndexs = 0, price = 0;
  int bonnetIndex = 0, sideSticker = 0, CarRimIndex = 0, carSpoiler = 0;
  int bonnetStickerIndex = 0, sideStickerIndex = 0, rimIndex = 0, spoilerIndex = 0;
  // The paid parts that the car on show wore before any preview, by Part, and the last car that could be driven.
  std::array<int, 4> m_paidParts{CarData::kNone, CarData::kNone, 0, CarData::kNone};
  int m_lastUsableCar = 0;
  bool m_showing = false;
};

}  // namespace cs
