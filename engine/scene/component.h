#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/clock.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace cs {

class Collider;
struct Collision;

/// A behaviour or a facility on a scene object. Overrides of the calls must be public: the engine looks at which
/// ones a class has, and spends nothing on the others.
class Component : public Tracked {
 public:
  /// Lower goes first, in every kind of call; equals go in creation order.
  virtual int Order() const { return 0; }
  /// The order of the engine's own components, which are up before any of the game's is created.
  static constexpr int kFacilityOrder = -1000;

  virtual void OnCreate() {}  // when the object is first active, also on a disabled component
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnGui() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Contacts reach the collider's object and its body's, disabled components included.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// The object or an ancestor was moved, scaled or re-parented, or its layer changed; not for the solver's moves or
  /// interpolation. Only for taking note: it must not change the scene.
  virtual void OnPlacementChanged() {}
  /// Adds a like component to `copy`, for SceneObject::Duplicate. Meshes and colliders do.
  virtual void CopyTo(SceneObject& /*copy*/) const {}

  SceneObject& Object() const { return *m_object; }
  template <class T>
  Ref<T> Get() const {
    return m_object->Get<T>();
  }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object.
  bool IsRunning() const { return m_running; }
  /// Removes this component, not its object, at the end of the frame.
  void Remove();
  std::string ClassName() const;

  // Delayed calls run on scaled time, and go on while the component is disabled or inactive.
  void After(float seconds, std::function<void()> call);
  void Every(float firstDelay, float interval, std::function<void()> call);
  template <class Self>
  void After(float seconds, void (Self::*call)()) {
    After(seconds, [self = static_cast<Self*>(this), call] { (self->*call)(); });
  }
  template <class Self>
  void Every(float firstDelay, float interval, void (Self::*call)()) {
    Every(firstDelay, interval, [self = static_cast<Self*>(this), call] { (self->*call)(); });
  }
  void CancelCalls();

  /// Runs the routine up to its first pause now. It stops when the object is deactivated or destroyed.
  void Start(Routine routine);
  void StopRoutines();

  /// The calls that a class overrides, as bits.
  enum Call : unsigned {
    kPhysicsStep = 1,
    kFrame = 2,
    kLateFrame = 4,
    kGui = 8,
    kFirstFrame = 16,
    kPlacement = 32,
    kCollisions = 64,
    kTriggers = 128,
  };
  bool Wants(unsigned calls) const { return (m_calls & calls) != 0; }
  template <class T>
  static constexpr unsigned CallsOf();

 private:
  friend class SceneObject;
  friend class Stage;

  SceneObject* m_object = nullptr;
  std::uint64_t m_serial = 0;
  unsigned m_calls = 0;
  unsigned m_listed = 0;  // the call lists that hold this
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_started = false;
  bool m_destroyed = false;
};

template <class T>
constexpr unsigned Component::CallsOf() {
  constexpr auto own = []<class Owner, class... Args>(void (Owner::*)(Args...)) {
    return !std::same_as<Owner, Component>;
  };
  return own(&T::OnPhysicsStep) * kPhysicsStep | own(&T::OnFrame) * kFrame | own(&T::OnLateFrame) * kLateFrame |
         own(&T::OnGui) * kGui | own(&T::OnFirstFrame) * kFirstFrame | own(&T::OnPlacementChanged) * kPlacement |
         (own(&T::OnCollisionEnter) || own(&T::OnCollisionStay) || own(&T::OnCollisionExit)) * kCollisions |
         (own(&T::OnTriggerEnter) || own(&T::OnTriggerStay) || own(&T::OnTriggerExit)) * kTriggers;
}

/// Logs the exception in flight under the name of `owner`'s class.
void ReportFailure(const Component* owner);

/// The edge of a call from the engine into the game: a failure is logged and the game goes on.
void Guarded(const Component* owner, auto&& call) {
  try {
    call();
  } catch (const std::exception&) {
    ReportFailure(owner);
  }
}

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  auto* component = new T(std::forward<Args>(args)...);
  Attach(component, Component::CallsOf<T>());
  return *component;
}

}  // namespace cs
