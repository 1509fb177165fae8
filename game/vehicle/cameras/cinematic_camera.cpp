/*
 * Swings round the rig's car until it faces the car's nose, keeping its own pitch and roll; the
 * rig and the car are looked for again each frame until found.
 */
#include "game/vehicle/cameras/cinematic_camera.h"

#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"

namespace cs {
namespace {

constexpr float kSwingRate = 3;  // a second
constexpr float kDistance = 10;  // metres

}  // namespace

void Quorv1_CinematicCamera::OnCreate() {
  if (!pivot) pivot = Object().AddChild("Pivot");
}

void Quorv1_CinematicCamera::OnFrame() {
  if (!m_rig) {
    m_rig = FindOfType<Quorv1_Camera>();
    return;
  }
  if (!currentCar) currentCar = m_rig->playerCar;
  if (!currentCar) return;

  const Vec3 angles = Object().EulerAngles();
  const Quat facing = Euler(angles.x, currentCar->EulerAngles().y + 180, angles.z);
  const Quat rotation = Slerp(Object().Rotation(), facing, kSwingRate * Clock::Delta());
  // Placed from the swung rotation, so the distance stays 10 m; once settled it is ahead of the
  // car, looking back.
  Object().SetPose({currentCar->Position() - rotation * kForward * kDistance, rotation});
}

}  // namespace cs
