/*
 * Once a frame, reads the car's speed, runs the current mode and eases the camera's field of view
 * towards the target. A change of mode ends in ResetCamera, which clears what the last mode left,
 * parents the rig to the new mode's mount, or to nothing, and seeds the new mode from the car.
 * Taking a new car goes the same way, after its hood and wheel mounts are looked up.
 */
#include "game/vehicle/cameras/camera.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/vehicle/cameras/cinematic_camera.h"
#include "game/vehicle/cameras/fixed_camera.h"
#include "game/vehicle/cameras/hood_camera.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/units.h"

namespace cs {
namespace {

using enum Quorv1_Camera::CameraMode;

constexpr int kModeCount = 7;
constexpr float kZoomRate = 5;  // a second

// The three other modes place the rig themselves, from the car's position.
bool NeedsMount(Quorv1_Camera::CameraMode mode) { return mode != TPS && mode != TOP && mode != ORBIT; }

Ref<SceneObject> FirstCar() {
  const auto cars = FindAllOfType<Quorv1_CarControllerV3>();
  if (cars.empty()) return {};
  // A car with no AIController counts as a player's; if all have one, the first found is used.
  const auto players = std::ranges::find_if(cars, [](const auto& car) { return !car->AIController; });
  return (players != cars.end() ? *players : cars.front())->Object();
}

template <class Mount>
Ref<SceneObject> ObjectOf(const Ref<Mount>& mount) {
  return mount ? Ref(mount->Object()) : nullptr;
}

}  // namespace

void Quorv1_Camera::OnCreate() { cam = Object().GetInChildren<Camera>(); }

void Quorv1_Camera::OnFirstFrame() {
  if (!playerRigid) GetPlayerCar();
}

void Quorv1_Camera::OnLateFrame() {
  if (!playerCar || !playerRigid || !playerCar->IsActive()) return;
  speed = Dot(playerRigid->Velocity(), playerCar->Forward()) * kKmhPerMps;
  RunMode();
  cam->fieldOfView = Lerp(cam->fieldOfView, targetFieldOfView, kZoomRate * Clock::Delta());
  if (Input::WasPressed(QuorvSettings().changeCameraKB)) ChangeCamera();
}

void Quorv1_Camera::SetPlayerCar(SceneObject& car) {
  playerCar = car;
  GetPlayerCar();
}

void Quorv1_Camera::GetPlayerCar() {
  if (!playerCar) playerCar = FirstCar();
  if (!playerCar) return;
  playerRigid = playerCar->Get<Body>();
  hoodCam = playerCar->GetInChildren<Quorv1_HoodCamera>();
  wheelCam = playerCar->GetInChildren<Quorv1_WheelCamera>();
  ChangeCamera(cameraMode);
}

void Quorv1_Camera::ChangeCamera() {
  do {
    // TPS is in the cycle and needs no mount, so the loop ends. By default, from TPS with no hood
    // or wheel camera but a fixed one, 1 and 2 are passed over and 3 is taken.
    if (++cameraSwitchCount >= kModeCount) cameraSwitchCount = 0;
  } while (!IsInCycle(CameraMode(cameraSwitchCount)));
  ChangeCamera(CameraMode(cameraSwitchCount));
}

void Quorv1_Camera::ChangeCamera(CameraMode mode) {
  cameraMode = NeedsMount(mode) && !MountFor(mode) ? TPS : mode;
  ResetCamera();
}

void Quorv1_Camera::ResetCamera() {
  // Must come before PrepareMode: Track sets the flag again if FIXED is the new mode, and
  // otherwise the fixed camera would go on writing the rig's field of view.
  if (fixedCam) fixedCam->canTrackNow = false;
  if (cam) cam->orthographic = false;
  tiltAngle = 0;
  collisionPos = {};
  collisionRot = {};
  pivot->SetLocalPosition({});
  pivot->SetLocalRotation({});

  const Ref<SceneObject> mount = MountFor(cameraMode);
  Object().SetParent(mount);
  if (mount) Object().SetPose(mount->WorldPose());
  if (playerCar) PrepareMode();
}

Vec3 Quorv1_Camera::CenterOf(const SceneObject& car) {
  const Ref<Body> body = car.Get<Body>();
  return body ? car.PointToWorld(body->CenterOfMass()) : car.Position();
}

bool Quorv1_Camera::IsInCycle(CameraMode mode) const {
  // Indexed by the mode's number, so the order must match CameraMode.
  const std::array<bool, kModeCount> wanted{
      true,
      useHoodCameraMode,
      useWheelCameraMode,
      useFixedCameraMode,
      useCinematicCameraMode,
      useTopCameraMode,
      useOrbitCameraMode,
  };
  return wanted.at(int(mode)) && (!NeedsMount(mode) || MountFor(mode));
}

/// The object that the rig rides on in that mode.
Ref<SceneObject> Quorv1_Camera::MountFor(CameraMode mode) const {
  switch (mode) {
    case FPS:
      return ObjectOf(hoodCam);
    case WHEEL:
      return ObjectOf(wheelCam);
    case FIXED:
      return ObjectOf(fixedCam);
    case CINEMATIC:
      return cinematicCam ? cinematicCam->pivot : nullptr;
    default:
      return {};
  }
}

void Quorv1_Camera::PrepareMode() {
  switch (cameraMode) {
    case TPS:
      // Jumps straight to the chase position; Chase then eases on from there.
      PlaceBehind(HeadingOf(playerCar->Forward()), playerCar->Position().y + TPSHeight);
      break;
    case FPS:
      hoodCam->FixShake();
      break;
    case WHEEL:
      break;
    case FIXED:
      fixedCam->Object().SetParent(nullptr);
      fixedCam->Track(*playerCar);
      break;
    case CINEMATIC:
      cinematicCam->Object().SetParent(nullptr);
      cinematicCam->currentCar = playerCar;
      break;
    case TOP:
      // Top measures motion from these, so a stale pair would make the view sweep in from the last
      // place.
      pastFollowerPosition = playerCar->Position();
      pastTargetPosition = targetPosition = playerCar->Position() + playerCar->Forward() * distanceOffset;
      Object().SetPosition(pastFollowerPosition);
      break;
    case ORBIT:
      orbitX = orbitY = smoothedOrbitX = smoothedOrbitY = 0;
      break;
  }
}

}  // namespace cs
