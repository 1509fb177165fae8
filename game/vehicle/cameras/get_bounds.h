#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace cs {

/// Measures the meshes on and below an object, along the world's axes.
class Quorv1_GetBounds : public Component {
 public:
  static Bounds Of(const SceneObject& object);
  static Vec3 GetBoundsCenter(const SceneObject& object) { return Of(object).Center(); }
};

}  // namespace cs
