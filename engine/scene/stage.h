/*
 * Registers objects and components under creation serials and reaches them by name, tag, class or
 * kind of call. Destruction takes two steps: Doom only queues, and DestroyDoomed later empties the
 * queues, so a component may doom anything during a call, itself included, while its memory stays
 * valid until then. The private half serves that second step, which switches components off, tells
 * them, takes them out of the lists and frees them.
 */
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/interpolator.h"
#include "engine/scene/scheduler.h"

namespace cs {

/// Owns every object and makes the components' calls. Internal to the engine.
class Stage {
 public:
  static Stage& Get();

  // The life of objects and components.
  SceneObject& NewObject(std::string name, SceneObject* parent);
  SceneObject& NewSleepingRoot(std::string name);
  void Wake(SceneObject& root);
  /// The roots made by `build` wake together afterwards.
  void BuildAsleep(const std::function<void()>& build);
  void Adopt(Component& component);
  void UpdateActivation(SceneObject& object);
  void UpdateRunning(Component& component);
  void Doom(SceneObject& object, float delay);
  void Doom(Component& component);

  // The frame.
  void RunFirstFrames();
  void Run(Component::Call call, const std::function<void()>& beforeEach = {});
  void DestroyDoomed();
  /// Calls every created component on an active object.
  void Broadcast(const std::function<void(Component&)>& call);
  void Clear(bool keptToo);

  // Finding. Keys are creation serials, so each list is oldest first.
  using Objects = std::map<std::uint64_t, SceneObject*>;
  const Objects& Named(std::string_view name) const { return m_byName.Find(name); }
  const Objects& Tagged(std::string_view tag) const { return m_byTag.Find(tag); }
  // The function's address is the key into m_typeQueries, where answers are held per class, so it
  // may judge a component by its class alone.
  std::vector<Component*> Matching(bool (*isWanted)(const Component*));
  void Rename(SceneObject& object, std::string name);
  void Retag(SceneObject& object, std::string tag);

  Scheduler scheduler;
  Interpolator interpolator;

 private:
  class TextIndex {
   public:
    void Add(const std::string& key, SceneObject& object);
    void Remove(const std::string& key, const SceneObject& object);
    const Objects& Find(std::string_view key) const;

   private:
    // The transparent comparison lets Find search with a string_view without building a string
    // first.
    std::map<std::string, Objects, std::less<>> m_lists;
  };

  struct CallList {
    Component::Call call;
    void (Component::*operation)();
    std::vector<Component*> members{};
    std::vector<Component*> joining{};
  };

  using Components = std::map<std::uint64_t, Component*>;
  struct TypeQuery {
    std::vector<const Components*> classes;
    std::vector<bool> judged;  // by index into m_classes
  };

  // If the object dies sooner by another way, the Ref reads empty and DestroyDoomed drops the
  // entry.
  struct DelayedDestruction {
    Ref<SceneObject> object;
    float secondsLeft;
  };

  static void SortForCalls(std::vector<Component*>& components);
  static void CollectTree(SceneObject& root, std::vector<SceneObject*>& objects);
  void MarkActivation(SceneObject& object, std::vector<Component*>& changed);
  void SettleActivation(std::vector<Component*> changed);
  void Enlist(Component& component);
  void Retire(std::vector<Component*> components);
  void Delete(const std::vector<Component*>& components);
  void DestroyTrees(const std::vector<SceneObject*>& roots);

  std::uint64_t m_nextSerial = 1;
  Objects m_objects;
  TextIndex m_byName, m_byTag;
  // A deque, because adding at its end leaves earlier elements where they are. m_byClass and the
  // type queries hold pointers to these maps, which a growing vector would leave dangling.
  std::deque<Components> m_classes;
  // Keyed by the dynamic type. Delete follows the pointer unchecked, so a component's class must
  // be entered before the component can be deleted.
  std::unordered_map<std::type_index, Components*> m_byClass;
  std::unordered_map<bool (*)(const Component*), TypeQuery> m_typeQueries;

  std::vector<SceneObject*>* m_building = nullptr;
  std::vector<Ref<Component>> m_unstarted;
  // The calls double as bits: Delete tests each one against the combined m_listed of its
  // components to skip lists that hold none of them.
  std::array<CallList, 4> m_callLists{{{Component::kPhysicsStep, &Component::OnPhysicsStep},
                                       {Component::kFrame, &Component::OnFrame},
                                       {Component::kLateFrame, &Component::OnLateFrame},
                                       {Component::kGui, &Component::OnGui}}};

  std::vector<DelayedDestruction> m_delayedDestructions;
  // Refs, not pointers, because a thing may be doomed twice or die with its parent while it waits.
  // Its later entries then read empty and are skipped.
  std::vector<Ref<SceneObject>> m_doomedObjects;
  std::vector<Ref<Component>> m_doomedComponents;
};

}  // namespace cs
