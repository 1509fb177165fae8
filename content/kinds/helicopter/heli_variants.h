#pragma once

#include "engine/scene/scene_object.h"

namespace cs::heli_variants {

// Pieces of the helicopter kinds' second scenes, each beside the first of its kind.

/// A bystander on the phone, pacing between two spots.
void AddDeckhand(SceneObject& piece, Vec3 ground);
/// A goose standing on the ground there, facing ahead, among the herd already built on the piece: frightened, it flies
/// off ahead to its landing places.
void AddGoose(SceneObject& piece, Vec3 ground, Vec3 ahead);

}  // namespace cs::heli_variants
