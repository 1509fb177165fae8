#include "engine/scene/clock.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/save/data_handler.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/track_components.h"
#include "game/race/car/car.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/managers/game_manager.h"
#include "packages/camera_rig/virtual_camera.h"

namespace cs {
namespace {

constexpr float kNewCarDelay = 0.5f;  // seconds from the answer to the countdown

}  // namespace

void TrackComponents::ShowMissionObjective() {
  if (OpenOffer(*MissionObjective)) Clock::SetScale(0);
}

void TrackComponents::AcceptCarMisison() {
  BeginChallenge(Stage::NewCarRun, *MissionObjective);
  PlayMusic();
  m_roamingCar = PlayerCar;
  Show(Car1Dummy, false);
  SetCarDrag(PlayerCar, 0);
  PlayerCar->SetActive(false);
  SelectNewCar();
  Show(QuorvCameraObject, true);
  Show(MainCamera, false);
  Start(delay());
}

Routine TrackComponents::delay() {
  co_await Wait(kNewCarDelay);
  co_await DelayNewCarMission();
}

Routine TrackComponents::DelayNewCarMission() {
  co_await CountDown();
  timer->SetActive(true);
  startTime();
  co_await Wait(kRunSeconds);
  EndNewCarRun();
}

// The run has no result of its own: the hover car goes back to its place, and the player's car, parked beside it,
// drives on in free roam.
void TrackComponents::EndNewCarRun() {
  stopTime();
  PlayerCar->Destroy();
  PlayerCar = std::exchange(m_roamingCar, nullptr);
  PlayerCar->SetActive(true);
  Show(QuorvCameraObject, false);
  Show(MainCamera, true);
  Show(Car1Dummy, true);
  ReturnToRoaming();
}

void TrackComponents::SelectNewCar() {
  constexpr int kSwapCar = 5;
  SceneObject& car =
      Instantiate(RuntimeData::Instance().playerCars.at(kSwapCar), Car1Dummy->Position(), Car1Dummy->Rotation());
  PlayerCar = car;
  // Without a race to start it, the car is live at once, and the run's own camera follows it.
  const Ref<GameManager> manager = GameManager::instance;
  if (const Ref<Car> racer = car.Get<Car>(); racer && !manager) racer->isActive = true;
  const Ref<VirtualCamera> view = manager && manager->virtualCamera ? manager->virtualCamera
                                  : QuorvCameraObject
                                      ? QuorvCameraObject->GetInChildren<VirtualCamera>(Include::Inactive)
                                      : nullptr;
  if (view) view->follow = view->lookAt = car;
  const CarData& stats = DataHandler::Instance->SelectedCar();
  if (const Ref<VehicleMovement> movement = car.Get<VehicleMovement>()) {
    movement->driveForce = stats.carAccel;
    movement->terminalVelocity = stats.carSpeed;
    movement->turnAmount = stats.handelling;
    movement->maxNos = stats.nos;
  }
}

}  // namespace cs
