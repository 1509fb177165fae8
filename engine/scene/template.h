#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace cs {

/// A recipe for an object. `build` fills a sleeping root that stands at the origin.
struct Template {
  std::string name{};
  std::function<void(SceneObject& root)> build{};

  explicit operator bool() const { return bool(build); }
};

// Each builds the object whole, places it, and wakes it before returning. An empty template throws.

/// At the pose that the template gave its root.
SceneObject& Instantiate(const Template& recipe);
SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation = {});
/// Below `parent`, at the template's local pose.
SceneObject& Instantiate(const Template& recipe, SceneObject& parent);

}  // namespace cs
