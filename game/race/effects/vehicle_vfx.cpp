/*
 * Dresses the player's car from its saved choices and turns its speed, drift and boost into camera
 * and screen effects. FirstFrame gathers the wheel meshes, runs the base setup, then applies
 * stickers, rims and spoiler. While the car is active, FrameStep runs the base effects, renews the
 * drift toast, eases the lens, blur and fringe, and brings the clock back to full speed. Lap
 * toasts come by a separate path, through the lap event that is held between OnEnable and
 * OnDisable.
 */
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/assets/global_car_data.h"
#include "game/core/effects/material_effects.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/player_input.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/effects/vehicle_avfx.h"
#include "game/race/hud/notification_manager.h"
#include "game/race/hud/race_text.h"
#include "game/race/managers/game_manager.h"
#include "packages/camera_rig/virtual_camera.h"

namespace cs {

void VehicleVFX::OnEnable() { Car::OnLapCleared->Add(*this, &VehicleVFX::OnLapCleared); }
void VehicleVFX::OnDisable() { Car::OnLapCleared->Remove(*this); }

void VehicleVFX::FirstFrame() {
  // ChangeCarRim writes to wheelMeshes, so they must be found before the saved rim is applied
  // below.
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (wheels[i]) wheelMeshes[i] = wheels[i]->GetInChildren<MeshRenderer>();
  }
  VehicleAVFX::FirstFrame();
  const CarData& car = DataHandler::Instance->SelectedCar();
  ChangeBonnetSticker(car.bonnetSticker);
  ChangeSideSticker(car.sideSticker);
  ChangeCarRim(car.wheelRim);
  ChangeCarSpoiler(car.spoiler);
  isInit = true;
}

void VehicleVFX::ChangeBonnetSticker(int index) {
  if (!bonnetProjector) return;
  const auto& stickers = GlobalCarData::Instance().bonnetStickers;
  // An index outside the list, -1 included, means no sticker and switches the projector off.
  const bool fitted = index >= 0 && index < int(stickers.size());
  bonnetProjector->SetEnabled(fitted);
  if (fitted) bonnetProjector->material->SetTexture("_ShadowTex", stickers[index]);
}

void VehicleVFX::ChangeSideSticker(int index) {
  Log::Info(index);
  if (!sideProjector) return;
  const auto& stickers = GlobalCarData::Instance().sideStickers;
  const bool fitted = index >= 0 && index < int(stickers.size());
  sideProjector->SetEnabled(fitted);
  if (!fitted) {
    // An index that fits nothing is put back to -1 in the selected car's data, which the bonnet
    // version does not do.
    DataHandler::Instance->SelectedCar().sideSticker = -1;
    return;
  }
  sideProjector->material->SetTexture("_ShadowTex", stickers[index]);
}

void VehicleVFX::ChangeCarRim(int index) {
  const auto& rims = GlobalCarData::Instance().wheelsRims;
  // Unlike a sticker or spoiler, rims cannot be taken off: a bad index keeps the current meshes.
  if (index < 0 || index >= int(rims.size())) return;
  for (const Ref<MeshRenderer>& wheel : wheelMeshes) {
    if (wheel) wheel->mesh = rims[index];
  }
}

void VehicleVFX::ChangeCarSpoiler(int index) {
  Log::Info(index);
  if (!spoilerMeshes) return;
  const auto& spoilers = GlobalCarData::Instance().spoilers;
  const bool fitted = index >= 0 && index < int(spoilers.size());
  spoilerMeshes->Object().SetActive(fitted);
  if (!fitted) {
    DataHandler::Instance->SelectedCar().spoiler = -1;
    return;
  }
  spoilerMeshes->mesh = spoilers[index];
}

void VehicleVFX::ResetCamera() {
  if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->currentCamera) {
    manager->currentCamera->follow = Object();
    manager->currentCamera->lookAt = Object();
  }
}

void VehicleVFX::FrameStep() {
  // Nothing below runs for a car that is not active, the clock's return in ReturnFromPause
  // included.
  if (!movement || !movement->thisCar || !movement->thisCar->isActive) return;
  VehicleAVFX::FrameStep();
  // Once the player's race is over the AI drives the car on behind the result, and its drifts are nobody's.
  const Ref<GameManager> manager = GameManager::instance;
  if (movement->drifting && !(manager && manager->gameover)) {
    if (const Ref<NotificationManager_1> toasts = NotificationManager_1::Instance())
      toasts->SmallNotifNormalScaleable("Drifting x" + std::to_string(RoundToInt(movement->driftAmount)), true);
  }
  FeelTheSpeed(Clock::Delta());
  ReturnFromPause();
}

void VehicleVFX::FeelTheSpeed(float seconds) {
  const float share = movement->speed / movement->terminalVelocity;
  if (radialBlur) radialBlur->intensity = share * 0.2f;
  if (cameraNoise) cameraNoise->amplitudeGain = share * 0.1f;
  if (virtualBase) {
    virtualBase->lens.dutch = Lerp(virtualBase->lens.dutch, input->rudder * 10, Clamp01(seconds * 5));
    virtualBase->lens.fieldOfView =
        Lerp(virtualBase->lens.fieldOfView, movement->drifting ? 80.f : 100.f, Clamp01(seconds * 3));
  }
  if (chromaticAbriation) {
    // Answers the button itself, not onNOS, so the kick shows even when SwitchNos refuses the
    // boost. The fade towards 0.001 begins in the same frame.
    if (Input::WasButtonPressed(input->nosInputName)) {
      chromaticAbriation->intensity = kFringeKick;
      if (const Ref<GameManager> manager = GameManager::Instance()) manager->ChangeVirtualCameraState(1);
    }
    if (chromaticAbriation->intensity != kFringeRest)
      chromaticAbriation->intensity = Lerp(chromaticAbriation->intensity, kFringeRest, Clamp01(seconds));
  }
  if (virtualCam)
    virtualCam->zDamping = Lerp(virtualCam->zDamping, movement->onNOS ? 0.1f : 0.05f, Clamp01(seconds * 5));
}

void VehicleVFX::ReturnFromPause() {
  const Ref<GameManager> manager = GameManager::instance;
  if (manager && manager->pause) return;
  // Unscaled time is needed because scaled time stands still at scale 0. At 0.5 a second, going
  // from 0 to 1 takes 2 seconds.
  Clock::SetScale(Clamp01(Clock::Scale() + 0.5f * Clock::UnscaledDelta()));
  // Shrinking the step with the scale keeps the number of physics steps per real second steady. A
  // step of 0 is never set here, as CalculatePropulsion divides by it.
  if (Clock::Scale() > 0) Clock::SetPhysicsStep(Clock::Scale() * GameManager::kPhysicsStep);
}

void VehicleVFX::OnLapCleared(Car& car) {
  if (car.CarType != Car::type::player) return;
  const Ref<NotificationManager_1> toasts = NotificationManager_1::Instance();
  const Ref<GameManager> manager = GameManager::Instance();
  if (!toasts || !manager) return;
  const int lap = car.currentLap, laps = manager->lapsCount;
  // With 3 laps, currentLap 1 shows "Lap 1", 2 shows "FinalLap" and 3 shows "Finished".
  toasts->ShowMainNotification(laps == lap + 1 ? "FinalLap" : lap == laps ? "Finished" : "Lap " + std::to_string(lap));
  toasts->SmallNotifNormal("Lap Time " + race_text::ClockWithTenths(car.totalLapTime));
}

}  // namespace cs
