#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace cs {

/// Something that stands still, at its levels of detail.
struct SceneryModel {
  struct Level {
    MeshPtr mesh;
    float until = kInfinity;  // metres from the camera, at a detail of 1
  };
  std::vector<Level> levels;  // nearest first; nothing shows beyond the last
  MaterialPtr material;
  bool castShadows = true;
  int layer = 0;  // the camera's cull distance for it applies too
};
using SceneryModelPtr = std::shared_ptr<const SceneryModel>;

/// Many things that never move, culled by cell and drawn in few calls. Placements are in world space.
class Scenery : public Component {
 public:
  void Add(const SceneryModelPtr& model, const Mat4& placement, Color tint = kWhite);
  /// One piece already in world space, such as a stretch of road.
  void Add(MeshPtr mesh, MaterialPtr material, bool castShadows = false, float until = kInfinity);
};

}  // namespace cs
