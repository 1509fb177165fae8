#pragma once

#include "engine/scene/component.h"

namespace cs {

/// By name, or by an "a/b" path from any object named "a". Sees inactive objects, but prefers an active one.
Ref<SceneObject> FindObject(std::string_view nameOrPath);
/// Active objects only, oldest first.
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// A component of the object with that name or path.
template <class T>
Ref<T> FindOn(std::string_view nameOrPath) {
  const Ref<SceneObject> object = FindObject(nameOrPath);
  return object ? object->Get<T>() : Ref<T>();
}

std::vector<Component*> FindComponents(bool (*isWanted)(const Component*));

/// Components of a class, or of one derived from it, on active objects; oldest first.
template <class T>
std::vector<Ref<T>> FindAllOfType() {
  std::vector<Ref<T>> all;
  for (Component* match : FindComponents([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; })) {
    all.emplace_back(static_cast<T*>(match));
  }
  return all;
}

template <class T>
Ref<T> FindOfType() {
  const std::vector<Ref<T>> all = FindAllOfType<T>();
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace cs
