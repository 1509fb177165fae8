#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace cs {

/// Thrown by the use of an empty Ref, and caught at the edge of the engine's call.
struct EmptyReference : std::runtime_error {
  EmptyReference() : std::runtime_error("use of an empty reference") {}
};
[[noreturn]] void ThrowEmptyReference();

/// Something that a Ref can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() {
    Expire();
    m_life->Release();
  }

 protected:
  /// Empties every Ref to this.
  void Expire() { m_life->alive = false; }

 private:
  template <class T>
  friend class Ref;

  struct Life {
    int holders = 1;
    bool alive = true;

    void Release() {
      if (--holders == 0) Free();
    }
    void Free();
  };
  Life* m_life = new Life;
};

/// A checked handle: it reads as empty once its target is gone. T may be forward-declared until it is assigned.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target), m_life(target ? static_cast<const Tracked*>(target)->m_life : nullptr) { Hold(); }
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : m_target(other.m_target), m_life(other.m_life) { Hold(); }
  Ref(Ref&& other) noexcept : m_target(other.m_target), m_life(std::exchange(other.m_life, nullptr)) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Pointer()) {}
  ~Ref() {
    if (m_life) m_life->Release();
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(m_target, other.m_target);
    std::swap(m_life, other.m_life);
    return *this;
  }

  /// The target, or null.
  T* Pointer() const { return m_life && m_life->alive ? m_target : nullptr; }
  explicit operator bool() const { return Pointer() != nullptr; }
  T& operator*() const {
    T* target = Pointer();
    if (!target) ThrowEmptyReference();
    return *target;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Ref& other) const { return Pointer() == other.Pointer(); }
  bool operator==(const T* other) const { return Pointer() == other; }

 private:
  void Hold() {
    if (m_life) ++m_life->holders;
  }

  T* m_target = nullptr;
  Tracked::Life* m_life = nullptr;
};

}  // namespace cs
