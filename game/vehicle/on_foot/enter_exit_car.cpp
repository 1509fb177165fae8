/*
 * Moves a player between walking and driving this car. Act starts the entry and holds a short
 * lock, during which the exit key is ignored; afterwards OnFrame watches for that key and calls
 * GetOut. GetIn and GetOut mirror each other: they switch the walker, camera rig, dashboard,
 * control of the car and cursor lock.
 */
#include "game/vehicle/on_foot/enter_exit_car.h"

#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/dashboard/dashboard_inputs.h"

namespace cs {
namespace {

constexpr int kPastLastCameraMode = 10;

}  // namespace

void Quorv1_EnterExitCar::OnCreate() {
  carController = Get<Quorv1_CarControllerV3>();
  // Looked up at creation, because Quorv1_EnterExitPlayer deactivates the rig in its first frame.
  // The scene must hold a rig by then.
  carCamera = FindOfType<Quorv1_Camera>()->Object();
  if (const auto inputs = FindOfType<Quorv1_DashboardInputs>()) dashboard = inputs->Object();
  if (!getOutPosition) getOutPosition = Object().AddChild("Get Out Position", {-1.5f, 0, 0});
}

void Quorv1_EnterExitCar::OnFirstFrame() {
  if (dashboard) Start(HideDashboard());
}

void Quorv1_EnterExitCar::OnFrame() {
  if (opened && !temp && Input::WasPressed(QuorvSettings().enterExitVehicleKB)) {
    GetOut();
    opened = false;
  }
  // Repeated every frame, so control granted from elsewhere does not last while nobody is in.
  if (!isPlayerIn) carController->canControl = false;
}

Routine Quorv1_EnterExitCar::Act(Ref<SceneObject> walker) {
  player = walker;
  if (opened || temp) co_return;
  GetIn();
  // Entering and leaving share one key, so without the lock the press that let the player in could
  // also put them out.
  opened = temp = true;
  co_await Wait(waitTime);
  temp = false;
}

void Quorv1_EnterExitCar::GetIn() {
  isPlayerIn = true;
  carCamera->SetActive(true);
  Quorv1_Camera& rig = *carCamera->Get<Quorv1_Camera>();
  rig.cameraSwitchCount = kPastLastCameraMode;
  rig.ChangeCamera();
  rig.SetPlayerCar(Object());

  player->SetActive(false);
  // As a child of the car, the hidden walker travels along with it.
  player->SetParent(Object());
  player->SetPose(Object().WorldPose());

  carController->canControl = true;
  if (dashboard) {
    dashboard->SetActive(true);
    dashboard->Get<Quorv1_DashboardInputs>()->GetVehicle(*carController);
  }
  if (!carController->engineRunning) carController->StartEngine();
  Platform::Requested().lockCursor = false;
}

void Quorv1_EnterExitCar::GetOut() {
  isPlayerIn = false;
  player->SetParent(nullptr);
  // Only the yaw is taken over, so the player stands upright beside a tilted car.
  player->SetPose({getOutPosition->Position(), Euler(0, getOutPosition->EulerAngles().y, 0)});
  carCamera->SetActive(false);
  player->SetActive(true);

  carController->canControl = false;
  if (!QuorvSettings().keepEnginesAlive) carController->engineRunning = false;
  if (dashboard) dashboard->SetActive(false);
  Platform::Requested().lockCursor = true;
}

/// Once everything on it has had its first frame.
Routine Quorv1_EnterExitCar::HideDashboard() {
  co_await NextFrame();
  // Asked again after the wait, since the player may have got in meanwhile.
  if (!isPlayerIn) dashboard->SetActive(false);
}

}  // namespace cs
