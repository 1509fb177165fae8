#pragma once

#include "engine/scene/scene_object.h"

namespace cs::heli_variants {

// Pieces of the helicopter kinds' second scenes, each beside the first of its kind.

/// A bystander on the phone, pacing between two spots.
void AddDeckhand(SceneObject& piece, Vec3 ground);
/// A goose among the herd already built on the piece: it flies to the route's middle, and on to the pen once
/// frightened again.
void AddGoose(SceneObject& piece);

}  // namespace cs::heli_variants
