/*
 * Creates objects and decides when components are created, enabled, disabled and called. A change
 * of activity takes two steps: MarkActivation updates the flags down the tree and collects the
 * components, then SettleActivation calls them in order. Components that start running wait in
 * `joining` until Run merges them into the members of a call. Callbacks may re-enter this code, so
 * flags are set before the calls they guard.
 */
#include "engine/scene/stage.h"

namespace cs {

Stage& Stage::Get() {
  static Stage stage;
  return stage;
}

SceneObject& Stage::NewObject(std::string name, SceneObject* parent) {
  auto& object = *new SceneObject(std::move(name));
  object.m_serial = m_nextSerial++;
  // Serials only grow, so the end is the right hint and the map stays in order of creation.
  m_objects.emplace_hint(m_objects.end(), object.m_serial, &object);
  m_byName.Add(object.m_name, object);
  if (parent) {
    object.m_parent = parent;
    object.m_layer = parent->m_layer;
    // Below a sleeping root a child is inactive without needing a sleep flag of its own.
    object.m_active = parent->m_active;
    parent->m_children.push_back(&object);
  } else if (m_building) {
    object.m_asleep = true;
    m_building->push_back(&object);
  } else {
    object.m_active = true;
  }
  return object;
}

SceneObject& Stage::NewSleepingRoot(std::string name) {
  SceneObject& root = NewObject(std::move(name), nullptr);
  root.m_asleep = true;
  root.m_active = false;
  return root;
}

void Stage::Wake(SceneObject& root) {
  if (m_building) return;  // it wakes with the scene that is being built
  root.m_asleep = false;
  UpdateActivation(root);
}

void Stage::BuildAsleep(const std::function<void()>& build) {
  if (m_building) return build();
  std::vector<SceneObject*> built;
  m_building = &built;
  Guarded(nullptr, build);
  // Cleared before the wake-up, so root objects made in OnCreate are live at once.
  m_building = nullptr;

  std::vector<Component*> woken;
  for (SceneObject* object : built) object->m_asleep = false;
  // The whole scene is marked before the first callback, so the OnCreate calls follow Order across
  // all built objects.
  for (SceneObject* object : built) MarkActivation(*object, woken);
  SettleActivation(std::move(woken));
}

void Stage::Adopt(Component& component) {
  component.m_serial = m_nextSerial++;
  Components*& ofClass = m_byClass[typeid(component)];
  if (!ofClass) ofClass = &m_classes.emplace_back();
  ofClass->emplace_hint(ofClass->end(), component.m_serial, &component);
  SettleActivation({&component});
}

void Stage::UpdateActivation(SceneObject& object) {
  std::vector<Component*> changed;
  MarkActivation(object, changed);
  SettleActivation(std::move(changed));
}

void Stage::MarkActivation(SceneObject& object, std::vector<Component*>& changed) {
  const bool active =
      object.m_activeSelf && !object.m_asleep && !object.m_destroyed && (!object.m_parent || object.m_parent->m_active);
  // Descendants depend on this object only through `m_active`, so if that is unchanged there is no
  // need to go down.
  if (active == object.m_active) return;
  object.m_active = active;
  changed.insert(changed.end(), object.m_components.begin(), object.m_components.end());
  for (SceneObject* child : object.m_children) MarkActivation(*child, changed);
}

// Any of these calls may switch objects on and off, so each component's state is read afresh.
void Stage::SettleActivation(std::vector<Component*> changed) {
  SortForCalls(changed);
  for (Component* component : changed) {
    if (!component->m_object->m_active) {
      // Routines end when the object goes inactive, not when only the component is disabled.
      if (component->m_created) scheduler.StopRoutines(*component);
    } else if (!component->m_created) {
      // Set before the call, since OnCreate may change activity and come back here, and must not
      // run twice.
      component->m_created = true;
      Guarded(component, [&] { component->OnCreate(); });
    }
    UpdateRunning(*component);
  }
}

void Stage::UpdateRunning(Component& component) {
  const bool running =
      component.m_created && component.m_enabled && !component.m_destroyed && component.m_object->m_active;
  if (running == component.m_running) return;
  component.m_running = running;
  if (running) Enlist(component);
  Guarded(&component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Stage::Enlist(Component& component) {
  if (!component.Wants(Component::kFirstFrame)) component.m_started = true;
  if (!component.m_started) m_unstarted.emplace_back(component);
  for (CallList& list : m_callLists) {
    // The bit marks a component as already listed, so switching it off and on between two runs
    // does not add it twice. New entries go to `joining`, because Run may be looping over
    // `members`.
    if (!component.Wants(list.call) || component.m_listed & list.call) continue;
    component.m_listed |= list.call;
    list.joining.push_back(&component);
  }
}

void Stage::SortForCalls(std::vector<Component*>& components) {
  std::sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
    // Serials break ties, which makes the order definite: (order 1, serial 5), (0, 9) and (0, 7)
    // are called as 7, 9, 5.
    return std::pair(a->Order(), a->m_serial) < std::pair(b->Order(), b->m_serial);
  });
}

void Stage::RunFirstFrames() {
  // OnFirstFrame may enable further components; the loop gives them their own first frame before
  // Run goes on.
  while (!m_unstarted.empty()) {
    std::vector<Component*> due;
    for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
      if (component) due.push_back(component.Pointer());
    }
    SortForCalls(due);
    for (Component* component : due) {
      // One that was switched off in the meantime stays unstarted, and Enlist queues it again when
      // it next runs.
      if (!component->m_running || component->m_started) continue;
      component->m_started = true;
      Guarded(component, [&] { component->OnFirstFrame(); });
    }
  }
}

void Stage::Run(Component::Call call, const std::function<void()>& beforeEach) {
  RunFirstFrames();
  CallList& list = *std::find_if(m_callLists.begin(), m_callLists.end(), [&](auto& one) { return one.call == call; });
  if (!list.joining.empty()) {
    list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
    list.joining.clear();
    SortForCalls(list.members);
  }
  std::erase_if(list.members, [&](Component* component) {
    // Bit and entry go together, so that Enlist can add the component again later.
    if (!component->m_running) component->m_listed &= ~call;
    return !component->m_running;
  });
  for (Component* component : list.members) {
    if (!component->m_running || !component->m_started) continue;
    if (beforeEach) beforeEach();
    Guarded(component, [&] { (component->*list.operation)(); });
  }
}

void Stage::Broadcast(const std::function<void(Component&)>& call) {
  std::vector<Component*> all = Matching([](const Component*) { return true; });
  SortForCalls(all);
  for (Component* component : all) {
    // Reaches components that are switched off, but not those whose OnCreate has yet to be called.
    if (component->m_created) Guarded(component, [&] { call(*component); });
  }
}

}  // namespace cs
