/*
 * Grows one box round the world bounds of each MeshRenderer found; with none it stays as
 * constructed.
 */
#include "game/vehicle/cameras/get_bounds.h"

#include "engine/render/mesh_renderer.h"

namespace cs {

Bounds Quorv1_GetBounds::Of(const SceneObject& object) {
  Bounds bounds;
  object.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) { bounds.Add(renderer.WorldBounds()); });
  return bounds;
}

}  // namespace cs
