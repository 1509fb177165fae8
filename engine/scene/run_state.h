#pragma once

#include <functional>
#include <utility>

namespace cs {

/// Runs `reset` whenever an engine starts or stops. For statics only.
struct RunReset {
  explicit RunReset(std::function<void()> reset);
  static void RunAll();
};

/// A static that lasts for one run of the game: each engine finds it at its initial value.
template <class T>
class RunState {
 public:
  RunState() : m_reset([this] { m_value = T{}; }) {}
  explicit RunState(T initial) : m_value(initial), m_reset([this, initial] { m_value = initial; }) {}

  RunState& operator=(T value) {
    m_value = std::move(value);
    return *this;
  }
  operator T&() { return m_value; }
  T& operator*() { return m_value; }
  T* operator->() { return &m_value; }

 private:
  T m_value{};
  RunReset m_reset;
};

}  // namespace cs
