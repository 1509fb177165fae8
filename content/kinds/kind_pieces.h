#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace cs {

class CheckWarn;
class Clignote;
class EndMission;
class OlderMission;

namespace world {
struct Layout;
}

/// The parts that the older kinds' pieces share, each put on the ground of the open world.
namespace kinds {

/// The object "Mission" of a piece, with the kind's script and the sound that its pick-ups and rings play.
template <class Kind>
Kind& AddMission(SceneObject& piece);
SceneObject& MissionObject(SceneObject& piece);

/// A point on the open world's ground, or on its asphalt.
Vec3 Ground(Vec3 point);

struct EndZone {
  Ref<SceneObject> object;
  Ref<EndMission> zone;
  Ref<Clignote> marker;
};
/// "EndMission": a blinking pad in a column of light. `open` is its marker's first state.
EndZone AddEndZone(SceneObject& piece, Vec3 ground, bool open, float size = 8);

/// A checkpoint ring standing across the road at `pose`, linked after `previous`.
CheckWarn& AddRing(SceneObject& parent, const Pose& pose, float radius, CheckWarn* previous);

/// A gold star to pick up, as a child of the kind's object.
template <class Pickup>
Pickup& AddStar(SceneObject& mission, Vec3 ground);
SceneObject& StarObject(SceneObject& mission, Vec3 ground);

/// A traffic cone; with `touched`, touching it counts against the course.
SceneObject& AddCone(SceneObject& parent, Vec3 ground, bool touched);

/// The fly-by's start and look-at markers.
void AddFlyBy(OlderMission& mission, Vec3 from, Vec3 lookAt);

/// A marker for where the player is put after the win.
void AddForcedPose(OlderMission& mission, const Pose& pose);

template <class Kind>
Kind& AddMission(SceneObject& piece) {
  return MissionObject(piece).Add<Kind>();
}

template <class Pickup>
Pickup& AddStar(SceneObject& mission, Vec3 ground) {
  return StarObject(mission, ground).Add<Pickup>();
}

}  // namespace kinds
}  // namespace cs
