/*
 * Links a root's children into a chain of track nodes, named from 1, and turns each to face along
 * the path.
 */
#include "game/missions/track/track_path.h"

#include "engine/math/format.h"

namespace cs {

void TrackNode::FaceAlongTrack() {
  if (nextNode) {
    Object().LookAt(nextNode->Position());
  } else if (previousNode) {
    // Mirrors the previous node through this one: 4 and 10 give 16, a point straight on.
    Object().LookAt(2.f * Object().Position() - previousNode->Position());
  }
}

void TrackPath::LinkNodes() {
  for (int index = 0; index < Object().ChildCount(); ++index) {
    SceneObject& child = *Object().Child(index);
    child.SetName(ToText(index + 1));
    TrackNode& node = child.Get<TrackNode>() ? *child.Get<TrackNode>() : child.Add<TrackNode>();
    node.GizmosColor = pathColor;
    node.previousNode = Object().Child(index - 1);
    node.nextNode = Object().Child(index + 1);
    node.FaceAlongTrack();
  }
}

}  // namespace cs
