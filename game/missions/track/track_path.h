#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace cs {

/// A point of a track. The car has passed it once it is beyond the plane across the node's forward axis.
class TrackNode : public Component {
 public:
  Ref<SceneObject> nextNode, previousNode;
  Color GizmosColor = kWhite;

  /// Turns towards the next node; the last one turns away from the one before.
  void FaceAlongTrack();
};

/// The root of a track's nodes.
class TrackPath : public Component {
 public:
  Color pathColor{1, 0.5f, 0, 1};

  /// For content: makes the children nodes named "1", "2"..., links them and turns them along the track.
  void LinkNodes();
};

}  // namespace cs
