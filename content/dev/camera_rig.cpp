/*
 * Builds the camera rig of a developer scene and the mounts a car needs for its close views.
 * AddCameraRig makes the root, the chase pivot, the fixed and cinematic cameras and the guard, and
 * ties them together through the rig component's fields; playerCar is left for the caller to set.
 * AddCameraMounts works on the car instead and places the mounts by its layout.
 */
#include "content/dev/camera_rig.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/cameras/cinematic_camera.h"
#include "game/vehicle/cameras/fixed_camera.h"
#include "game/vehicle/cameras/hood_camera.h"
#include "game/vehicle/cameras/protect_camera_from_wall_clip.h"

namespace cs::dev {
namespace {

/// A slow crane shot from side to side, zooming in as it rises.
AnimationClipPtr CraneShot() {
  using Channel = AnimationClip::Channel;
  constexpr float kSeconds = 12;
  // Ends on the value it starts from, so the loop closes without a jump: X is -5 at 0 s, 5 at 6 s
  // and -5 again at 12 s.
  const auto swing = [](float from, float to) { return Curve{{{0, from}, {kSeconds / 2, to}, {kSeconds, from}}}; };
  const auto zoom = [](SceneObject& pivot, float degrees) { pivot.Get<Quorv1_FOVForCinematicCamera>()->FOV = degrees; };
  return std::make_shared<AnimationClip>(AnimationClip{
      .length = kSeconds,
      .loop = true,
      .tracks = {{"", Channel::X, swing(-5, 5)},
                 {"", Channel::Y, swing(1, 3)},
                 {"", Channel::Yaw, swing(26, -26)},
                 {"", Channel::Pitch, swing(2, 12)}},
      .customTracks = {{swing(30, 22), zoom}},
  });
}

Quorv1_CinematicCamera& AddCinematicCamera() {
  auto& camera = SceneObject::Create("Cinematic Camera").Add<Quorv1_CinematicCamera>();
  camera.pivot = camera.Object().AddChild("Pivot");
  // The clip's zoom track fetches this component from the object it animates, so it has to sit on
  // the pivot beside the Animator.
  camera.pivot->Add<Quorv1_FOVForCinematicCamera>();
  auto& crane = camera.pivot->Add<Animator>();
  crane.AddState("Crane", CraneShot());
  crane.defaultState = "Crane";
  return camera;
}

}  // namespace

Quorv1_Camera& AddCameraRig() {
  SceneObject& root = SceneObject::Create("Camera Rig");
  auto& rig = root.Add<Quorv1_Camera>();
  rig.pivot = root.AddChild("Pivot");
  // The last stretch of the chase distance is the guard's to give up.
  rig.pivot->AddChild("Main Camera", {0, 0, -2}).SetTag("MainCamera").Add<Camera>().nearClip = 0.15f;
  rig.TPSDistance = 4.6f;
  rig.TPSHeight = 2.1f;
  rig.minOrbitY = 12;
  rig.useTopCameraMode = rig.useOrbitCameraMode = rig.useCinematicCameraMode = true;
  rig.fixedCam = SceneObject::Create("Fixed Camera").Add<Quorv1_FixedCamera>();
  rig.cinematicCam = AddCinematicCamera();

  auto& guard = root.Add<Quorv1_ProtectCameraFromWallClip>();
  guard.clipMoveTime = 0.05f;
  guard.returnTime = 0.4f;
  return rig;
}

void AddCameraMounts(SceneObject& car, const cars::CarLayout& layout) {
  car.AddChild("Hood Camera", layout.bonnet + Vec3(0, 0.36f, -0.35f), Euler(4, 0, 0)).Add<Quorv1_HoodCamera>();
  // Measured from the front left wheel of this car's own layout: 0.55 outwards, 0.25 up and 1.5
  // back.
  const Vec3 besideDoor = layout.wheels[cars::kFrontLeft] + Vec3(-0.55f, 0.25f, -1.5f);
  car.AddChild("Wheel Camera", besideDoor, Euler(3, 6, 0)).Add<Quorv1_WheelCamera>();
}

}  // namespace cs::dev
