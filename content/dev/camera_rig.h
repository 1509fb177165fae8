#pragma once

#include "content/cars/car_layout.h"
#include "engine/scene/scene_object.h"

namespace cs {
class Quorv1_Camera;
}

namespace cs::dev {

/// The vehicle family's rig as the scene's main camera, with all seven modes and its guard against walls.
Quorv1_Camera& AddCameraRig();
/// Gives a car the mounts for the rig's hood and wheel views.
void AddCameraMounts(SceneObject& car, const cars::CarLayout& layout);

}  // namespace cs::dev
