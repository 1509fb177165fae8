/*
 * Works out a chase distance and height from the car's longest side at creation, or keeps the set
 * ones, and gives them to the rig on request.
 */
#include "game/vehicle/cameras/camera_config.h"

#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/cameras/get_bounds.h"

namespace cs {

void Quorv1_CameraConfig::OnCreate() {
  if (!automatic) return;
  const Quat rotation = Object().Rotation();
  // Bounds follow the world's axes, so a turned car could measure too large.
  Object().SetRotation({});
  const float extent = MaxBoundsExtent(Object());
  Object().SetRotation(rotation);
  // A longest side of 10 m gives extent 5, distance 6 and height 2.5.
  distance = extent * 1.2f;
  height = std::max(extent / 2, 1.f);
}

void Quorv1_CameraConfig::SetCameraSettings() {
  const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>();
  if (!rig) return;
  rig->TPSDistance = distance;
  rig->TPSHeight = height;
}

float Quorv1_CameraConfig::MaxBoundsExtent(const SceneObject& object) {
  const Vec3 size = Quorv1_GetBounds::Of(object).Size();
  return std::max({size.x, size.y, size.z}) / 2;
}

}  // namespace cs
