#pragma once

#include "engine/ui/controls.h"

namespace cs {

class CamGarage;

/// A row of a showroom list, free or unlocked once for coins under "iap-<kind><ID>".
class ShopRow : public Component {
 public:
  int ID = 0;
  int CoinNeeded = 0;  // 0 is free
  Ref<SceneObject> goPrice;
  Ref<UiText> txtPrice;

  void RefreshUI();
  bool isAvailable() const;
  void Unlock() const;

 protected:
  explicit ShopRow(std::string_view kind) : m_kind(kind) {}

 private:
  std::string Key() const;

  std::string_view m_kind;
};

/// A tyre of resource "tire/Tire<ID>".
class TireOne : public ShopRow {
 public:
  TireOne() : ShopRow("tire") {}
};

/// A tyre smoke colour.
class SmokeColorOne : public ShopRow {
 public:
  Color SmokeColor = kWhite;

  SmokeColorOne() : ShopRow("smokecolor") {}
};

/// The list frame that tyres and smoke colours share: a touch stores a row that is free or owned, and offers the
/// unlock button beside one that is not.
class ShopList : public Component {
 public:
  Ref<CamGarage> myGarage;
  Ref<SceneObject> UnlockBT, BuyBT;

  void OnEnable() override { RefreshUI(); }
  void RefreshUI();
  void OnClickUnlockBT();

 protected:
  virtual std::vector<Ref<ShopRow>> Rows() const = 0;
  virtual int Selected() const = 0;
  virtual void Store() = 0;
  virtual std::string_view UnlockedMessage() const = 0;
  /// Shows the buttons at the row's height.
  void OfferUnlock(const ShopRow& row);
  void HideButtons();
};

/// The showroom's list of tyres.
class TireMenu : public ShopList {
 public:
  std::vector<Ref<TireOne>> allTires;
  int SelectedTire = 0;

  void OnClickTire(int i);
  void SaveTire();

 protected:
  std::vector<Ref<ShopRow>> Rows() const override;
  int Selected() const override { return SelectedTire; }
  void Store() override { SaveTire(); }
  std::string_view UnlockedMessage() const override { return "Tire unlocked !"; }
};

/// The showroom's list of tyre smoke colours.
class SmokeMenu : public ShopList {
 public:
  std::vector<Ref<SmokeColorOne>> allColors;
  int SelectedColor = 0;

  void OnClickColor(int i);
  void SaveColor();

 protected:
  std::vector<Ref<ShopRow>> Rows() const override;
  int Selected() const override { return SelectedColor; }
  void Store() override { SaveColor(); }
  std::string_view UnlockedMessage() const override { return "Smoke color unlocked !"; }
};

}  // namespace cs
