#pragma once

#include "game/core/order.h"
#include "game/vehicle/input/ui_controller.h"
#include "game/vehicle/input/ui_steering_wheel_controller.h"

namespace cs {

class Quorv1_CarControllerV3;

/// The touch driving panel: it shows the controls of the chosen steering mode and feeds every player-driven car.
class Quorv1_MobileButtons : public Component, private ReadsVehicleSettings {
 public:
  /// The indexes of ChangeController.
  enum Steering : int { kButtons, kTilt, kWheel };

  static inline Ref<Quorv1_MobileButtons> instance;  // from its first frame

  Ref<Quorv1_UIController> gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton;
  Ref<Quorv1_UISteeringWheelController> steeringWheel;
  Ref<SceneObject> gearButton;

  // As read in this frame.
  float gasInput = 0, brakeInput = 0, handbrakeInput = 0;
  float leftInput = 0, rightInput = 0, steeringWheelInput = 0, gyroInput = 0;
  float NOSInput = 1;

  int Order() const override { return CallOrder::kMobileButtons; }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Writes the shared settings, so it holds for every panel. Any other index than a Steering does nothing.
  void ChangeController(int index);
  void ChangeCamera();
  void GetVehicles();
  /// The wheel wins when the settings ask for both it and tilt.
  static Steering ChosenSteering(const Quorv1_Settings& settings);
  /// 0 for a button that is not there.
  static float GetInput(const Ref<Quorv1_UIController>& button) { return button ? button->input : 0; }

 private:
  /// Where a control stands, whatever the size of the screen.
  struct Spot {
    Vec2 anchorMin, anchorMax, pivot, position;

    static Spot Of(const Component& control);
    void Place(const Component& control) const;
  };

  void Quorv_CarControllerV3_OnQuorvSpawned(Quorv1_CarControllerV3& quorv);
  void HideControls();
  void ShowSteeringMode();
  void ReadControls();
  void FeedCars() const;

  std::vector<Ref<Quorv1_CarControllerV3>> carControllers;
  Spot orgBrakeButtonPos;
  std::optional<Steering> m_shownSteering;
};

}  // namespace cs
