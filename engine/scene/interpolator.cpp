/*
 * Between frames an object's local pose is the blended one, which physics must not start from. So
 * BeginSteps puts back the stepped pose, BeginStep records it before a step, and EndSteps blends
 * the last two and shows the result.
 */
#include "engine/scene/interpolator.h"

namespace cs {
namespace {

/// A move of more metres in one step is a jump.
constexpr float kLongestStride = 15;

}  // namespace

void Interpolator::Set(SceneObject& object, bool interpolated) {
  const auto entry =
      std::find_if(m_entries.begin(), m_entries.end(), [&](Entry& one) { return one.object == &object; });
  if (interpolated && entry == m_entries.end()) {
    m_entries.push_back({object, object.m_parent, object.m_local, object.m_local, object.m_local});
  } else if (!interpolated && entry != m_entries.end()) {
    m_entries.erase(entry);
  }
}

void Interpolator::BeginSteps() {
  std::erase_if(m_entries, [](const Entry& entry) { return !entry.object; });
  for (Entry& entry : m_entries) {
    const Pose& local = entry.object->m_local;
    // A pose that differs from the one shown was set from outside; taking it as both previous and
    // current prevents a blend from the old place. Position and rotation are judged apart.
    if (local.position != entry.shown.position) entry.previous.position = entry.current.position = local.position;
    if (local.rotation != entry.shown.rotation) entry.previous.rotation = entry.current.rotation = local.rotation;
    entry.parent = entry.object->m_parent;
    Show(*entry.object, entry.current);
  }
}

void Interpolator::BeginStep() {
  for (Entry& entry : m_entries) entry.previous = entry.object->m_local;
}

void Interpolator::EndSteps(float fraction) {
  for (Entry& entry : m_entries) {
    entry.shown = entry.current = entry.object->m_local;
    const auto &from = entry.previous, &to = entry.current;
    if (entry.parent != entry.object->m_parent || Distance(from.position, to.position) > kLongestStride) {
      // `from` refers to entry.previous, so this makes both ends of the blend equal and the object
      // appears at its new pose at once.
      entry.previous = to;
    }
    // From x = 0 to x = 0.2, a fraction of 0.25 shows 0.05.
    entry.shown.position = Lerp(from.position, to.position, fraction);
    if (from.rotation != to.rotation) entry.shown.rotation = Slerp(from.rotation, to.rotation, fraction);
    Show(*entry.object, entry.shown);
  }
}

void Interpolator::Show(SceneObject& object, const Pose& local) {
  if (local.position == object.m_local.position && local.rotation == object.m_local.rotation) return;
  object.m_local = local;
  object.MarkStale();
}

}  // namespace cs
