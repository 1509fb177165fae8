/*
 * Carries out the destruction of objects and components. Doom fills queues, DestroyDoomed drains
 * them, and Clear takes whole scenes; objects go through DestroyTrees, single components straight
 * through Retire and Delete. Retire makes the farewell calls while everything can still be
 * reached, and Delete then empties the Refs, unlists the components and frees them. That order
 * matters, as farewell calls run foreign code that may doom, move or create objects.
 */
#include "engine/scene/stage.h"

namespace cs {

// A delay of zero or less queues the object for the next DestroyDoomed.
void Stage::Doom(SceneObject& object, float delay) {
  if (delay > 0) {
    m_delayedDestructions.push_back({object, delay});
  } else {
    m_doomedObjects.emplace_back(object);
  }
}

void Stage::Doom(Component& component) { m_doomedComponents.emplace_back(component); }

void Stage::DestroyDoomed() {
  // Counts down by the frame's time. A delay of 0.05 s at 0.02 s a frame leaves 0.03, 0.01, then
  // -0.01, so the object goes in the third pass.
  std::erase_if(m_delayedDestructions, [&](DelayedDestruction& delayed) {
    delayed.secondsLeft -= Clock::Delta();
    if (delayed.secondsLeft <= 0) m_doomedObjects.push_back(delayed.object);
    return delayed.secondsLeft <= 0 || !delayed.object;
  });
  // Farewell calls may doom more, so this repeats until both queues stay empty. Each queue is
  // swapped out before it is walked, since a push during the walk would invalidate the iteration.
  while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
      if (!component) continue;
      // The component leaves its object's list only after its farewell, and before its memory
      // goes.
      Retire({component.Pointer()});
      std::erase(component->m_object->m_components, component.Pointer());
      Delete({component.Pointer()});
    }
    for (const Ref<SceneObject>& object : std::exchange(m_doomedObjects, {})) {
      if (object) DestroyTrees({object.Pointer()});
    }
  }
}

void Stage::Clear(bool keptToo) {
  // A farewell call may itself leave objects behind.
  for (;;) {
    std::vector<SceneObject*> roots;
    for (const auto& [serial, object] : m_objects) {
      // Only the root's own m_kept counts; children share its fate.
      if (!object->m_parent && (keptToo || !object->m_kept)) roots.push_back(object);
    }
    if (roots.empty()) return;
    DestroyTrees(roots);
  }
}

void Stage::CollectTree(SceneObject& root, std::vector<SceneObject*>& objects) {
  objects.push_back(&root);
  for (SceneObject* child : root.m_children) CollectTree(*child, objects);
}

// All are disabled, then all hear of their end, and only then does any Ref to them go empty.
void Stage::DestroyTrees(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> disabled;
  for (SceneObject* root : roots) {
    root->m_destroyed = true;
    MarkActivation(*root, disabled);
  }
  // Settled once for all roots, after the last of them is marked.
  SettleActivation(std::move(disabled));

  std::vector<SceneObject*> objects;
  std::vector<Component*> components;
  const auto collect = [&] {
    objects.clear();
    components.clear();
    for (SceneObject* root : roots) {
      // A call may have put one root below another. It is then collected through its parent, and a
      // second listing would delete it twice.
      if (!root->m_parent || !root->m_parent->m_destroyed) CollectTree(*root, objects);
    }
    for (SceneObject* object : objects) {
      components.insert(components.end(), object->m_components.begin(), object->m_components.end());
    }
  };
  collect();
  Retire(components);
  collect();  // the calls may have moved objects in or out

  for (SceneObject* root : roots) root->Detach();
  for (SceneObject* object : objects) {
    object->Expire();
    // Keeps the objects from holding pointers to components that Delete is about to free.
    object->m_components.clear();
  }
  Delete(components);
  for (SceneObject* object : objects) {
    // The indexes are searched by the object's own serial, name and tag, so this must precede the
    // delete.
    m_objects.erase(object->m_serial);
    m_byName.Remove(object->m_name, *object);
    m_byTag.Remove(object->m_tag, *object);
    delete object;
  }
}

// Takes a copy of the list because it sorts it. A component that was never created is switched off
// but hears no OnDestroy.
void Stage::Retire(std::vector<Component*> components) {
  SortForCalls(components);
  for (Component* component : components) {
    component->m_destroyed = true;
    UpdateRunning(*component);
    if (component->m_created) Guarded(component, [&] { component->OnDestroy(); });
  }
}

void Stage::Delete(const std::vector<Component*>& components) {
  unsigned listed = 0;
  for (Component* component : components) {
    // Set here again because the second collect may bring in components that Retire has not seen,
    // and isGone goes by this flag.
    component->m_destroyed = true;
    component->Expire();
    listed |= component->m_listed;
    // typeid needs the living object to find its real class.
    m_byClass[typeid(*component)]->erase(component->m_serial);
  }
  for (CallList& list : m_callLists) {
    if (!(listed & list.call)) continue;
    const auto isGone = [](const Component* component) { return component->m_destroyed; };
    std::erase_if(list.members, isGone);
    std::erase_if(list.joining, isGone);
  }
  scheduler.Sweep();
  for (Component* component : components) delete component;
}

}  // namespace cs
