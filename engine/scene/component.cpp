/*
 * Passes what a component asks for, with the component itself, to the stage or its scheduler, and
 * logs failures caught at the engine's edge.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <memory>

#include "engine/platform/log.h"
#include "engine/scene/stage.h"

namespace cs {

void ThrowEmptyReference() { throw EmptyReference(); }

// Runs when the last holder lets go, be it the target or a Ref, so a Ref can still read `alive`
// after its target is gone.
void Tracked::Life::Free() { delete this; }

void ReportFailure(const Component* owner) {
  try {
    // Rethrows the exception being handled to get at its message, so this may only be called from
    // inside a catch block.
    throw;
  } catch (const std::exception& failure) {
    Log::Error(owner ? Concat(owner->ClassName(), " on \"", owner->Object().Name(), "\": ") : "", failure.what());
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  if (m_object) Stage::Get().UpdateRunning(*this);
}

void Component::Remove() { Stage::Get().Doom(*this); }

std::string Component::ClassName() const {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : typeid(*this).name();
  // "cs::Camera" gives "Camera"; without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

void Component::After(float seconds, std::function<void()> call) {
  Stage::Get().scheduler.AddCall(*this, seconds, 0, std::move(call));
}

void Component::Every(float firstDelay, float interval, std::function<void()> call) {
  Stage::Get().scheduler.AddCall(*this, firstDelay, interval, std::move(call));
}

void Component::CancelCalls() { Stage::Get().scheduler.CancelCalls(*this); }
void Component::Start(Routine routine) { Stage::Get().scheduler.Start(*this, std::move(routine)); }
void Component::StopRoutines() { Stage::Get().scheduler.StopRoutines(*this); }

}  // namespace cs
