#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace cs {

/// A list of listeners. One that was added with an owner goes when the owner does.
template <class... Args>
class Event {
 public:
  using Call = std::function<void(Args...)>;

  void Add(Call call) { m_listeners.push_back(std::make_shared<Listener>(Listener{{}, false, std::move(call)})); }
  void Add(Component& owner, Call call) {
    m_listeners.push_back(std::make_shared<Listener>(Listener{owner, true, std::move(call)}));
  }
  /// The operation takes the event's arguments, or none.
  template <class Owner, class Result, class Base, class... Params>
  void Add(Owner& owner, Result (Base::*operation)(Params...)) {
    Add(owner, [&owner, operation]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Params) == 0) {
        (owner.*operation)();
      } else {
        (owner.*operation)(args...);
      }
    });
  }
  /// Removes all of the owner's listeners.
  void Remove(const Component& owner) {
    for (const auto& listener : m_listeners) {
      if (listener->owner == &owner) listener->owner = nullptr;
    }
    Prune();
  }
  void Clear() { m_listeners.clear(); }
  bool HasListeners() const {
    return std::any_of(m_listeners.begin(), m_listeners.end(), [](const auto& one) { return one->IsAlive(); });
  }

  /// Listeners may add and remove listeners.
  void Raise(Args... args) {
    Prune();
    for (const auto& listener : std::vector(m_listeners)) {
      if (listener->IsAlive()) Guarded(listener->owner.Pointer(), [&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Component> owner;
    bool owned;
    Call call;

    bool IsAlive() const { return !owned || owner; }
  };
  void Prune() {
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->IsAlive(); });
  }

  std::vector<std::shared_ptr<Listener>> m_listeners;
};

}  // namespace cs
