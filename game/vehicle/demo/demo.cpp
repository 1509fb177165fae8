/*
 * Replaces the player's car and restarts the scene for a showcase. Spawn takes over the pose of
 * the car in use, then points the camera rig and the tuning panel at the new one. A change of
 * behaviour goes through the shared settings and a reload, since a car takes its preset when it is
 * created.
 */
#include "game/vehicle/demo/demo.h"

#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/demo/customizer_example.h"

namespace cs {
namespace {

constexpr float kDropHeight = 1;  // metres

/// By name, because a developer scene has no index.
void ReloadScene() { Scenes::Load(Scenes::ActiveName()); }

Pose DropPoseAt(const Pose& place) {
  // Keeps the turn about the vertical axis and drops pitch and roll, so the car lands upright. A
  // yaw of 90 degrees with a roll of 30 has w and y of 0.683 each, which normalise to 0.707, a
  // plain 90 degree yaw.
  const Quat heading = glm::normalize(Quat(place.rotation.w, 0, place.rotation.y, 0));
  return {place.position + kUp * kDropHeight, heading};
}

}  // namespace

void Quorv1_Demo::Spawn() {
  // A negative index turns into a huge size_t, so this one test refuses both ends.
  if (std::size_t(selectedCarIndex) >= selectableVehicles.size()) return;
  const auto oldCars = FindPlayerDrivenCars();
  const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>();
  Pose place;
  if (!oldCars.empty()) {
    place = oldCars.front()->Object().WorldPose();
  } else if (rig) {
    place = rig->Object().WorldPose();
  }
  // The pose was copied above, so it outlasts the cars.
  for (const auto& old : oldCars) old->Object().Destroy();

  const Pose drop = DropPoseAt(place);
  SceneObject& object = Instantiate(selectableVehicles[selectedCarIndex], drop.position, drop.rotation);
  const Ref<Quorv1_CarControllerV3> car = object.Get<Quorv1_CarControllerV3>();
  car->canControl = true;
  if (rig) rig->SetPlayerCar(object);
  if (const auto panel = FindOfType<Quorv1_CustomizerExample>()) {
    panel->car = car;
    panel->CheckUIs();
  }
}

void Quorv1_Demo::InitBehavior() {
  using Behavior = Quorv1_Settings::BehaviorType;
  if (selectedBehaviorIndex < int(Behavior::Simulator) || selectedBehaviorIndex > int(Behavior::Custom)) return;
  QuorvSettings().behaviorType = Behavior(selectedBehaviorIndex);
  ReloadScene();
}

void Quorv1_Demo::RestartScene() { ReloadScene(); }

void Quorv1_Demo::Quit() { Platform::Requested().quit = true; }

void Quorv1_ResetScene::OnFrame() {
  if (Input::WasReleased(Key::R)) ReloadScene();
}

}  // namespace cs
