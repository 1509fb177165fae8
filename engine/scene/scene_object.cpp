/*
 * Creates, copies, links, finds and switches the nodes of the scene tree. New nodes come from
 * Stage, which also handles renaming, tags, destruction and activation, while the parent and child
 * links are edited here. A new parent or layer is announced through NotifyPlacement, and a new
 * parent or switch ends in Stage::UpdateActivation, which may call into components.
 */
#include "engine/scene/scene_object.h"

#include "engine/platform/log.h"
#include "engine/scene/stage.h"

namespace cs {
namespace {

// The caller has already set the name, pose and scale of `copy`; this fills in the rest, then the
// children, depth first. What a component hands over is up to its own CopyTo.
void CopyInto(SceneObject& copy, const SceneObject& original) {
  copy.SetTag(original.Tag()).SetLayer(original.Layer());
  for (const Component* component : original.Components()) component->CopyTo(copy);
  for (const SceneObject* child : original.Children()) {
    SceneObject& childCopy = copy.AddChild(child->Name(), child->LocalPosition(), child->LocalRotation());
    childCopy.SetLocalScale(child->LocalScale());
    childCopy.SetActive(child->IsActiveSelf());
    CopyInto(childCopy, *child);
  }
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name, Vec3 position, Quat rotation) {
  SceneObject& root = Stage::Get().NewObject(std::move(name), nullptr);
  root.Place({position, rotation});
  return root;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 position, Quat rotation) {
  SceneObject& child = Stage::Get().NewObject(std::move(name), this);
  child.Place({position, rotation});
  return child;
}

SceneObject& SceneObject::Duplicate() const {
  // The copy sleeps while it is filled, so that no component is created before the whole hierarchy
  // stands; Wake then creates them together.
  SceneObject& copy = Stage::Get().NewSleepingRoot(m_name);
  copy.SetPose(WorldPose());
  copy.SetLocalScale(WorldScale());
  CopyInto(copy, *this);
  Stage::Get().Wake(copy);
  return copy;
}

void SceneObject::Destroy(float delay) { Stage::Get().Doom(*this, delay); }
void SceneObject::KeepAcrossScenes() { Root().m_kept = true; }
void SceneObject::SetName(std::string name) { Stage::Get().Rename(*this, std::move(name)); }
void SceneObject::SetInterpolated(bool interpolated) { Stage::Get().interpolator.Set(*this, interpolated); }

SceneObject& SceneObject::SetTag(std::string tag) {
  Stage::Get().Retag(*this, std::move(tag));
  return *this;
}

SceneObject& SceneObject::SetLayer(int layer) {
  if (std::exchange(m_layer, layer) != layer) NotifyPlacement();
  return *this;
}

SceneObject& SceneObject::SetLayerOfAll(int layer) {
  for (SceneObject* child : m_children) child->SetLayerOfAll(layer);
  return SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(m_activeSelf, active) != active) Stage::Get().UpdateActivation(*this);
}

SceneObject& SceneObject::Root() { return m_parent ? m_parent->Root() : *this; }

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  if (parent == m_parent) return;
  if (parent && parent->IsUnder(*this)) return Log::Error("\"", m_name, "\" cannot be its own descendant");
  // Read before Detach, because afterwards a stale pose would be worked out from the new parent.
  const Pose world = WorldPose();
  const Vec3 worldScale = WorldScale();
  Detach();
  m_parent = parent.Pointer();
  if (m_parent) m_parent->m_children.push_back(this);
  if (keep == Keep::World) {
    m_local = ToLocal(world);
    // Per axis: a world scale of 6 under a parent of scale 2 leaves a local scale of 3.
    m_localScale = m_parent ? worldScale / m_parent->WorldScale() : worldScale;
  }
  // Reading the world pose left this object fresh, so the mark travels on to its descendants.
  MarkStale();
  NotifyPlacement();
  Stage::Get().UpdateActivation(*this);
}

void SceneObject::Detach() {
  if (m_parent) std::erase(std::exchange(m_parent, nullptr)->m_children, this);
}

Ref<SceneObject> SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? m_children[index] : nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  // For "a/b" the slash is at 1: a child named "a" is sought and asked for "b". If it has none,
  // the search goes on with the next sibling named "a". Without a slash, substr takes the whole
  // path.
  const std::size_t slash = path.find('/');
  for (SceneObject* child : m_children) {
    if (child->m_name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

int SceneObject::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto& siblings = m_parent->m_children;
  return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

void SceneObject::Attach(Component* component, unsigned calls) {
  // Adopt may call OnCreate at once, so the component must be fully linked before it.
  component->m_object = this;
  component->m_calls = calls;
  m_components.push_back(component);
  Stage::Get().Adopt(*component);
}

}  // namespace cs
