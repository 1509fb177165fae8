#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace cs {

class Component;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(auto... layers) { return ((1u << layers) | ...); }

enum class Space { Local, World };
/// Which pose an object keeps when it changes parent.
enum class Keep { World, Local };
enum class Include { Active, Inactive };

/// A named node of the scene: a transform, its children and its components.
class SceneObject final : public Tracked {
 public:
  /// A new root. While a scene is being built it sleeps until the scene is whole; otherwise it is live, and a
  /// component added to it is created at once. To set fields first, use Instantiate.
  static SceneObject& Create(std::string name, Vec3 position = {}, Quat rotation = {});
  /// A new last child at a local pose, on this object's layer.
  SceneObject& AddChild(std::string name, Vec3 position = {}, Quat rotation = {});
  /// A new root with this hierarchy's world pose, names, tags, layers, meshes and colliders, but no behaviour.
  SceneObject& Duplicate() const;
  /// At the end of the frame, or of the frame in which the delay ends.
  void Destroy(float delay = 0);
  /// This object's root survives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name);
  const std::string& Tag() const { return m_tag; }  // "Untagged" at first
  bool HasTag(std::string_view tag) const { return m_tag == tag; }
  SceneObject& SetTag(std::string tag);
  int Layer() const { return m_layer; }
  SceneObject& SetLayer(int layer);
  SceneObject& SetLayerOfAll(int layer);

  /// Switched on, like all its ancestors, and awake.
  bool IsActive() const { return m_active; }
  bool IsActiveSelf() const { return m_activeSelf; }
  void SetActive(bool active);

  Ref<SceneObject> Parent() const { return m_parent; }
  SceneObject& Root();
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
  /// Copy the list before a loop that adds or moves children.
  const std::vector<SceneObject*>& Children() const { return m_children; }
  int ChildCount() const { return int(m_children.size()); }
  /// Empty for an index out of range.
  Ref<SceneObject> Child(int index) const;
  /// By name or "a/b" path below this object, active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  int SiblingIndex() const;
  /// This is `ancestor` or lies below it.
  bool IsUnder(const SceneObject& ancestor) const;

  Vec3 LocalPosition() const { return m_local.position; }
  Quat LocalRotation() const { return m_local.rotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(m_local.rotation); }
  Vec3 LocalScale() const { return m_localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  const Pose& WorldPose() const {
    if (m_stale) Refresh();
    return m_world;
  }
  Vec3 WorldScale() const;
  Mat4 WorldMatrix() const { return Placement(Position(), Rotation(), WorldScale()); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(const Pose& pose);

  void Translate(Vec3 offset, Space space = Space::Local);
  void Rotate(Vec3 degrees, Space space = Space::Local);
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 PointToWorld(Vec3 local) const { return Position() + Rotation() * (WorldScale() * local); }
  Vec3 PointToLocal(Vec3 world) const { return DirectionToLocal(world - Position()) / WorldScale(); }
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

  /// For an object that moves in physics steps: outside them it shows a pose between the last two steps. Setting its
  /// pose in a frame is a jump and is not smoothed.
  void SetInterpolated(bool interpolated);
  /// The solver's write: a world pose, without OnPlacementChanged.
  void SetSimulatedPose(const Pose& pose);

  template <class T, class... Args>
  T& Add(Args&&... args);
  const std::vector<Component*>& Components() const { return m_components; }
  template <class T>
  Ref<T> Get() const {
    for (Component* component : m_components) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    if (Ref<T> own = Get<T>()) return own;
    return m_parent ? m_parent->GetInParents<T>() : Ref<T>();
  }
  /// On this object or, depth first, below it.
  template <class T>
  Ref<T> GetInChildren(Include include = Include::Active) const {
    Ref<T> first;
    ForEach<T>([&](T& match) { first = first ? first : Ref<T>(match); }, include);
    return first;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
    std::vector<Ref<T>> all;
    ForEach<T>([&](T& match) { all.emplace_back(match); }, include);
    return all;
  }
  /// Visits the components of a class or interface here and below. Include::Active skips switched-off descendants.
  template <class T>
  void ForEach(auto&& visit, Include include = Include::Active) const {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
      if (auto* match = dynamic_cast<T*>(m_components[i])) visit(*match);
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
      if (include == Include::Inactive || m_children[i]->m_activeSelf) m_children[i]->ForEach<T>(visit, include);
    }
  }

 private:
  friend class Stage;
  friend class Interpolator;

  explicit SceneObject(std::string name);
  ~SceneObject() override = default;
  void Attach(Component* component, unsigned calls);
  void Refresh() const;
  void Place(const Pose& local);
  Pose ToLocal(const Pose& world) const;
  void Detach();
  void MarkStale();
  void NotifyPlacement();

  std::string m_name;
  std::string m_tag = "Untagged";
  std::uint64_t m_serial = 0;
  int m_layer = 0;
  SceneObject* m_parent = nullptr;
  std::vector<SceneObject*> m_children;
  std::vector<Component*> m_components;

  Pose m_local;
  Vec3 m_localScale{1};
  mutable Pose m_world;
  mutable Vec3 m_worldScale{1};
  mutable bool m_stale = true;

  bool m_activeSelf = true;
  bool m_active = false;
  bool m_asleep = false;  // still being built
  bool m_kept = false;
  bool m_destroyed = false;
};

}  // namespace cs
