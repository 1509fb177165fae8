#pragma once

#include "engine/scene/scene_object.h"

namespace cs::heli_variants {

// Pieces of the helicopter kinds' second scenes, each beside the first of its kind.

/// A work boat sails round the open water by the quay with a landing plate on its deck; a deckhand waits on the
/// quay, on the phone.
void BuildBoatLanding(SceneObject& piece, const Pose& base);
/// A storm over a rescue already built on the piece, which lets up while the person climbs.
void AddStorm(SceneObject& piece);
/// A goose among the herd already built on the piece: it flies to the route's middle, and on to the pen once
/// frightened again.
void AddGoose(SceneObject& piece);

}  // namespace cs::heli_variants
