#pragma once

#include "engine/scene/component.h"
#include "game/core/order.h"

namespace cs {

class UiImage;

/// Seconds since 2010 began, UTC: the clock of the showroom's time locks.
double SecondsSince2010();

/// Brings the process and the scene into a known state, creates the player's car and burns its fuel.
class StartUp : public Component {
 public:
  static constexpr int kForceDrift = 2;
  static inline const Vec3 kDefaultPosition{-1257, 41, -1095};

  bool FromInGame = true;  // a driving scene
  bool initCAR = false;
  int forceModeNormalDrift = 0;
  Ref<UiImage> fuelSlider;
  Ref<SceneObject> fuelRefillPopUp;
  Ref<SceneObject> FailedPopUp;

  float FillFuelCL = 1;  // 1 is a full tank
  Ref<SceneObject> PlayerCar;

  int Order() const override { return CallOrder::kStartUp; }
  void OnCreate() override;
  void OnPhysicsStep() override { ShowCarSpeed(PlayerCar); }

  /// Burns one physics step's fuel.
  void ShowCarSpeed(const Ref<SceneObject>& car);
  void WatchRewardVideoFuel();
  void RefillFuel();
  void NoRefillFuel();
  void FailedPopUpShow();
  static void LoadPub();

 private:
  void ChooseBehaviour() const;
  void CreateCar();
  void SetStalled(bool stalled);

  bool IspopUpShowOnce = false;
};

}  // namespace cs
