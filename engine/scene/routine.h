#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace cs {

/// What a routine can co_await, besides another routine.
struct Pause {
  enum class Until { Frame, PhysicsStep, ScaledTime, RealTime } until = Until::Frame;
  float seconds = 0;
};
inline Pause NextFrame() { return {Pause::Until::Frame}; }
inline Pause NextPhysicsStep() { return {Pause::Until::PhysicsStep}; }
inline Pause Wait(float seconds) { return {Pause::Until::ScaledTime, seconds}; }
inline Pause WaitUnscaled(float seconds) { return {Pause::Until::RealTime, seconds}; }

/// A coroutine that spans frames. It does nothing until Component::Start or another routine's co_await takes it.
/// Give it its parameters by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Pause pause;
    Handle inner;  // the routine this one waits for
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Pause next) {
      pause = next;
      return {};
    }
    std::suspend_always await_transform(Routine routine) {
      inner = std::exchange(routine.m_handle, {});
      return {};
    }
    ~promise_type() {
      if (inner) inner.destroy();
    }
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  /// Runs up to the next pause and returns it, or null at the end. Rethrows what the routine threw.
  const Pause* Resume();

 private:
  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

}  // namespace cs
