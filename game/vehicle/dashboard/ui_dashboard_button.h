#pragma once

#include "engine/scene/component.h"

namespace cs {

class Quorv1_CarControllerV3;
class UiSlider;

/// One switch of the dashboard. It acts on every car that the player drives, and a switch with a state shows it in the
/// image on its object.
class Quorv1_UIDashboardButton : public Component {
 public:
  // clang-format off
  enum class ButtonType {
    Start, ABS, ESP, TCS, Headlights, LeftIndicator, RightIndicator, Gear,
    Low, Med, High, SH, GearUp, GearDown, HazardLights, SlowMo,
  };
  // clang-format on

  ButtonType _buttonType = ButtonType::Start;

  void OnEnable() override { Check(); }
  void OnFirstFrame() override;
  void OnDisable() override;

  void OnClicked();
  /// Refreshes the image.
  void Check();
  /// Applies the gear lever: drive at its start, neutral up to the middle, reverse beyond.
  void ChangeGear();

 private:
  void SwitchGame() const;
  /// False when the pass over the cars ends with this one.
  bool SwitchCar(Quorv1_CarControllerV3& car) const;
  std::vector<Ref<Quorv1_CarControllerV3>> PlayerDriven() const;

  Ref<UiSlider> gearSlider;
  std::vector<Ref<Quorv1_CarControllerV3>> carControllers;  // the cars of the last check or click
  int gearDirection = 0;
};

}  // namespace cs
