/*
 * Builds objects from templates in one fixed order: sleeping root, contents, place, waking. The
 * public forms differ only in the `place` step that they hand to Make.
 */
#include "engine/scene/template.h"

#include "engine/scene/stage.h"

namespace cs {
namespace {

SceneObject& Make(const Template& recipe, auto place) {
  // Checked before the root is made, so the throw leaves no half-built object behind.
  if (!recipe) throw std::runtime_error("use of an empty template");
  SceneObject& root = Stage::Get().NewSleepingRoot(recipe.name);
  recipe.build(root);
  place(root);
  Stage::Get().Wake(root);
  return root;
}

}  // namespace

SceneObject& Instantiate(const Template& recipe) {
  return Make(recipe, [](SceneObject&) {});
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
  return Make(recipe, [&](SceneObject& root) { root.SetPose({position, rotation}); });
}

SceneObject& Instantiate(const Template& recipe, SceneObject& parent) {
  return Make(recipe, [&](SceneObject& root) { root.SetParent(parent, Keep::Local); });
}

}  // namespace cs
