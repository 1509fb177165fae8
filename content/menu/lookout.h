#pragma once

#include "engine/scene/scene_object.h"

namespace cs {

/// The place behind the splash and the menus: a round pad on a headland at sunset, with its middle at the origin and
/// the sea towards +Z. Returns the root "Lookout".
SceneObject& BuildLookout();
/// The "Main Camera" of such a scene.
SceneObject& AddLookoutCamera(float fieldOfView);

}  // namespace cs
