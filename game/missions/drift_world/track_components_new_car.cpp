#include "engine/scene/clock.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/track_components.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/managers/game_manager.h"
#include "packages/camera_rig/virtual_camera.h"

namespace cs {

void TrackComponents::ShowMissionObjective() {
  if (OpenOffer(*MissionObjective)) Clock::SetScale(0);
}

void TrackComponents::SelectNewCar() {
  constexpr int kSwapCar = 5;
  SceneObject& car =
      Instantiate(RuntimeData::Instance().playerCars.at(kSwapCar), Car1Dummy->Position(), Car1Dummy->Rotation());
  PlayerCar = car;
  // Without a race camera in the scene the car still drives; only the view stays where it is.
  if (const Ref<GameManager> manager = GameManager::instance; manager && manager->virtualCamera) {
    manager->virtualCamera->follow = car;
    manager->virtualCamera->lookAt = car;
  }
  const CarData& stats = DataHandler::Instance->SelectedCar();
  if (const Ref<VehicleMovement> movement = car.Get<VehicleMovement>()) {
    movement->driveForce = stats.carAccel;
    movement->terminalVelocity = stats.carSpeed;
    movement->turnAmount = stats.handelling;
    movement->maxNos = stats.nos;
  }
}

}  // namespace cs
