/*
 * Stores a node's pose in local space and derives the world pose from its parents on demand. The
 * pose setters convert to local space and end in Place, which refuses values that are not finite,
 * marks the subtree stale and then notifies its components. Refresh recomputes a stale pose when
 * it is next read. The solver's write skips the checks and the notification.
 */
#include "engine/platform/log.h"
#include "engine/scene/component.h"

namespace cs {

void SceneObject::SetLocalPosition(Vec3 position) { Place({position, m_local.rotation}); }
void SceneObject::SetLocalRotation(Quat rotation) { Place({m_local.position, rotation}); }
// ToLocal works out position and rotation separately, so the empty half does not matter.
void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(ToLocal({position, {}}).position); }
void SceneObject::SetRotation(Quat rotation) { SetLocalRotation(ToLocal({{}, rotation}).rotation); }
void SceneObject::SetPose(const Pose& pose) { Place(ToLocal(pose)); }

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale == m_localScale) return;
  if (!IsFinite(scale)) return Log::Error("A scale that is not finite was refused for \"", m_name, "\"");
  m_localScale = scale;
  MarkStale();
  NotifyPlacement();
}

void SceneObject::SetSimulatedPose(const Pose& pose) {
  m_local = ToLocal(pose);
  MarkStale();
}

Vec3 SceneObject::WorldScale() const {
  if (m_stale) Refresh();
  return m_worldScale;
}

void SceneObject::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Local ? DirectionToWorld(offset) : offset));
}

void SceneObject::Rotate(Vec3 degrees, Space space) {
  if (space == Space::Local) {
    SetLocalRotation(m_local.rotation * Euler(degrees));
  } else {
    SetRotation(Euler(degrees) * Rotation());
  }
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::Place(const Pose& local) {
  // NaN differs from everything, itself included, so a bad pose gets past this shortcut to the
  // finite check.
  const bool turned = local.rotation != m_local.rotation;
  if (!turned && local.position == m_local.position) return;
  if (!IsFinite(local.position) || !IsFinite(local.rotation)) {
    return Log::Error("A pose that is not finite was refused for \"", m_name, "\"");
  }
  m_local = {local.position, turned ? glm::normalize(local.rotation) : local.rotation};
  MarkStale();
  NotifyPlacement();
}

Pose SceneObject::ToLocal(const Pose& world) const {
  if (!m_parent) return world;
  return {m_parent->PointToLocal(world.position), Inverse(m_parent->Rotation()) * world.rotation};
}

void SceneObject::Refresh() const {
  if (m_parent) {
    m_world = {m_parent->PointToWorld(m_local.position), m_parent->Rotation() * m_local.rotation};
    // The calls above have refreshed the parent if it was stale, so its cached scale can be read
    // directly.
    m_worldScale = m_parent->m_worldScale * m_localScale;
  } else {
    m_world = m_local;
    m_worldScale = m_localScale;
  }
  m_stale = false;
}

// Everything below a stale object is stale already.
void SceneObject::MarkStale() {
  // This holds because Refresh brings the ancestors up to date before the object itself.
  if (std::exchange(m_stale, true)) return;
  for (SceneObject* child : m_children) child->MarkStale();
}

void SceneObject::NotifyPlacement() {
  // Where the pose has changed, callers mark the subtree stale first, so a callback that reads it
  // gets the new one.
  for (Component* component : m_components) {
    if (component->Wants(Component::kPlacement)) component->OnPlacementChanged();
  }
  for (SceneObject* child : m_children) child->NotifyPlacement();
}

}  // namespace cs
