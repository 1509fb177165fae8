#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace cs {

class Aimant;
class BirdExtOne;
class Bucket;
class Ladder;
class ManBrain;
class WolfCheck;
class WolfOne;

/// The actors of the helicopter kinds: what hangs under the helicopter, the people and the animals.
namespace heli_actors {

/// Chains and ladders meet the world and their loads, never the helicopter that carries them.
void KeepRopesOffThePlayer();

/// One rung of the rescue ladder, hanging from its top; kinematic, with its hinge not yet tied.
Template LadderSegment();
Ladder& AddLadder(SceneObject& parent, const Ref<SceneObject>& anchor);

/// A chain of links under the anchor, with the magnet or the bucket at its foot.
Aimant& AddMagnetOnChain(SceneObject& parent, const Ref<SceneObject>& anchor);
Bucket& AddBucketOnChain(SceneObject& parent, const Ref<SceneObject>& anchor);

/// A stranded person with the animator states that ManBrain asks for.
ManBrain& AddPerson(SceneObject& parent, Vec3 position, float heading, bool woman);
/// A person who stands about, with the same states and no collider; returns the root, which has the animator.
SceneObject& AddBystander(SceneObject& parent, Vec3 position, float heading, bool woman);

enum class Animal { kSheep, kWolf };
WolfOne& AddHerdAnimal(SceneObject& parent, Animal animal, Vec3 position, float heading);
/// Checkpoints through the points, linked in order; returns the first.
WolfCheck& AddHerdRoute(SceneObject& parent, const std::vector<Vec3>& points);

/// A bird on the ground with the states "idle1", "idle2", "idle3", "goToFly", "fly" and "landing".
SceneObject& AddBirdModel(SceneObject& parent, Vec3 position, float heading);
/// That bird, which flies to `first` and then to `last` when the helicopter comes near.
BirdExtOne& AddBird(SceneObject& parent, Vec3 position, float heading, int id, const Ref<SceneObject>& first,
                    const Ref<SceneObject>& last);

}  // namespace heli_actors
}  // namespace cs
