/*
 * Finds objects through indexes by name and tag, and components through lists by class. Index
 * entries are keyed by the object's serial under its current text, so a rename or retag has to
 * change both together. The free functions then pick active objects from those lists.
 */
#include "engine/scene/find.h"

#include "engine/scene/stage.h"

namespace cs {

void Stage::TextIndex::Add(const std::string& key, SceneObject& object) { m_lists[key][object.m_serial] = &object; }

void Stage::TextIndex::Remove(const std::string& key, const SceneObject& object) {
  const auto list = m_lists.find(key);
  if (list == m_lists.end()) return;
  list->second.erase(object.m_serial);
  if (list->second.empty()) m_lists.erase(list);
}

const Stage::Objects& Stage::TextIndex::Find(std::string_view key) const {
  static const Objects kNone;
  const auto list = m_lists.find(key);
  return list == m_lists.end() ? kNone : list->second;
}

void Stage::Rename(SceneObject& object, std::string name) {
  // Must come before the assignment: the old name is the key under which the object is still
  // listed.
  m_byName.Remove(object.m_name, object);
  object.m_name = std::move(name);
  m_byName.Add(object.m_name, object);
}

void Stage::Retag(SceneObject& object, std::string tag) {
  m_byTag.Remove(object.m_tag, object);
  object.m_tag = std::move(tag);
  m_byTag.Add(object.m_tag, object);
}

// A query judges each class once, by one of its members.
std::vector<Component*> Stage::Matching(bool (*isWanted)(const Component*)) {
  TypeQuery& query = m_typeQueries[isWanted];
  query.judged.resize(m_classes.size());
  for (std::size_t i = 0; i < m_classes.size(); ++i) {
    // A class without members cannot be judged yet, so it stays unjudged and is tried again at the
    // next query.
    if (query.judged[i] || m_classes[i].empty()) continue;
    query.judged[i] = true;
    // The address is kept between queries, so m_classes must not move its elements when it grows.
    if (isWanted(m_classes[i].begin()->second)) query.classes.push_back(&m_classes[i]);
  }
  std::vector<Component*> matches;
  for (const Components* ofClass : query.classes) {
    for (const auto& [serial, component] : *ofClass) {
      if (component->m_object->m_active) matches.push_back(component);
    }
  }
  // The list of a single class is already in serial order; only a merge of several needs sorting.
  if (query.classes.size() > 1) {
    std::sort(matches.begin(), matches.end(), [](auto* a, auto* b) { return a->m_serial < b->m_serial; });
  }
  return matches;
}

Ref<SceneObject> FindObject(std::string_view nameOrPath) {
  // For "a/b/c", each object named "a" is asked for its child "b/c"; without a slash, substr takes
  // the whole text as the name.
  const std::size_t slash = nameOrPath.find('/');
  Ref<SceneObject> inactive;
  for (const auto& [serial, start] : Stage::Get().Named(nameOrPath.substr(0, slash))) {
    const Ref<SceneObject> found = slash == nameOrPath.npos ? start : start->FindChild(nameOrPath.substr(slash + 1));
    if (found && found->IsActive()) return found;
    if (!inactive) inactive = found;
  }
  return inactive;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  for (const auto& [serial, object] : Stage::Get().Tagged(tag)) {
    if (object->IsActive()) return object;
  }
  return {};
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> all;
  for (const auto& [serial, object] : Stage::Get().Tagged(tag)) {
    if (object->IsActive()) all.emplace_back(object);
  }
  return all;
}

std::vector<Component*> FindComponents(bool (*isWanted)(const Component*)) { return Stage::Get().Matching(isWanted); }

}  // namespace cs
