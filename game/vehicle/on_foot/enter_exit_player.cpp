/*
 * Looks for a car ahead of the walking player with a ray each frame, and hands the player over to
 * that car's Act on a key press. The same result decides whether OnGui draws the prompt.
 */
#include "game/vehicle/on_foot/enter_exit_player.h"

#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/on_foot/enter_exit_car.h"

namespace cs {

void Quorv1_EnterExitPlayer::OnEnable() {
  if (TPSCamera) TPSCamera->SetActive(true);
}

// Also covers getting in, since GetIn deactivates the walker and GetOut activates it again.
void Quorv1_EnterExitPlayer::OnDisable() {
  if (TPSCamera) TPSCamera->SetActive(false);
}

void Quorv1_EnterExitPlayer::OnFirstFrame() {
  if (!rootOfPlayer) rootOfPlayer = Object().Root();
  if (const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>()) rig->Object().SetActive(false);
}

void Quorv1_EnterExitPlayer::OnFrame() {
  const Vec3 eyes = Object().Position() + kUp * (playerType == PlayerType::TPS ? rayHeight : 0);
  const std::optional<RayHit> hit = Physics::Raycast({eyes, Object().Forward()}, maxRayDistance);
  // The collider may belong to any part of the car, so the component is sought upwards from it.
  const Ref<Quorv1_EnterExitCar> car = hit ? hit->collider->Object().GetInParents<Quorv1_EnterExitCar>() : nullptr;
  showGui = bool(car);
  // The car runs the routine, because GetIn deactivates the walker before the routine is done.
  if (car && Input::WasPressed(QuorvSettings().enterExitVehicleKB)) car->Start(car->Act(rootOfPlayer));
}

void Quorv1_EnterExitPlayer::OnGui() {
  if (!showGui || QuorvSettings().controllerType != Quorv1_Settings::ControllerType::Keyboard) return;
  // On a 1920 by 1080 screen this gives about (791, 180).
  const Vec2 corner = Screen::Size() - Screen::Size() / Vec2(1.7f, 1.2f);
  Gui::Label({corner.x, corner.y, 800, 100},
             Concat("Press ''", NameOf(QuorvSettings().enterExitVehicleKB), "'' key to Get In"));
}

}  // namespace cs
