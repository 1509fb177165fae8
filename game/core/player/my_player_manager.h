#pragma once

#include "game/core/order.h"
#include "game/core/player/player_vehicle.h"

namespace cs {

class CarPhysics;
class InputClavier;
class InputTactil;
class PlayerMove;

/// The hub of the player's car: registers it as the player, runs its input reader and answers the back key.
class MyPlayerManager : public PlayerVehicle {
 public:
  Ref<SceneObject> InteriorHD;  // optional; shown at high quality only

  Ref<InputClavier> inClavier;
  Ref<InputTactil> inTactil;
  Ref<PlayerMove> playerMove;
  Ref<CarPhysics> carPhysics;

  int Order() const override { return CallOrder::kPlayerManager; }
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void AddControls_1();
  void AddControls_2();
  void AddControls_3();

  void StopInputs(bool swerve) override;
  void Restore() override;
  void Place(const Pose& pose) override;
  void ShowMap(bool show) override;
  bool IsDrifting() const override;
  float SpeedCap() const override;
  void SetSpeedCap(float kmh) override;

 private:
  static void HideUnusedSteeringPads();
};

}  // namespace cs
