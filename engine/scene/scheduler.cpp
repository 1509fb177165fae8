/*
 * Runs delayed calls and coroutines on behalf of components. In a frame the due calls go first,
 * then the due routines; those waiting for a physics step are resumed separately. Cancelling only
 * empties an entry's owner, and Sweep erases the entry later. Being lists, both containers keep
 * their entries in place while running work adds more.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/timeline.h"

namespace cs {
namespace {

/// Frames that add up to a delay on paper reach it, whatever their rounding.
constexpr double kSlack = 1e-5;

template <class Work>
void Cancel(std::list<Work>& all, const Component& owner) {
  for (Work& work : all) {
    if (work.owner == &owner) work.owner = nullptr;
  }
}

}  // namespace

// Resumes the innermost routine of the chain. If A waits for B and B for C, `outer` is B: once C
// ends it is destroyed and the loop goes on with B in the same call. A newly awaited routine is
// likewise started without a pause.
const Pause* Routine::Resume() {
  for (;;) {
    Handle outer, innermost = m_handle;
    while (innermost.promise().inner) outer = std::exchange(innermost, innermost.promise().inner);
    innermost.resume();
    promise_type& promise = innermost.promise();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (!innermost.done() && !promise.inner) return &promise.pause;
    if (innermost.done()) {
      if (!outer) return nullptr;
      // Cleared before the destroy, since the outer promise's destructor destroys whatever `inner`
      // still holds.
      std::exchange(outer.promise().inner, {}).destroy();
    }
  }
}

void Scheduler::AddCall(Component& owner, float delay, float interval, std::function<void()> call) {
  m_calls.push_back({owner, Timeline::Get().now + delay, interval, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner) { Cancel(m_calls, owner); }

void Scheduler::Start(Component& owner, Routine routine) {
  // Runs to the first pause at once. With an inactive owner the routine is dropped without having
  // run.
  if (owner.Object().IsActive()) Resume(m_routines.emplace_back(RunningRoutine{owner, std::move(routine)}));
}

void Scheduler::StopRoutines(const Component& owner) { Cancel(m_routines, owner); }

void Scheduler::RunFrame() {
  RunDueCalls();
  for (RunningRoutine& running : m_routines) {
    if (running.owner && IsDue(running)) Resume(running);
  }
  Sweep();
}

void Scheduler::RunAfterPhysicsStep() {
  // The count is fixed up front, so a routine started from within this loop waits for a later
  // step.
  std::size_t waiting = m_routines.size();
  for (auto running = m_routines.begin(); waiting > 0; ++running, --waiting) {
    if (running->owner && running->until == Pause::Until::PhysicsStep) Resume(*running);
  }
}

void Scheduler::Sweep() {
  m_calls.remove_if([](const TimedCall& timed) { return !timed.owner; });
  m_routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

void Scheduler::RunDueCalls() {
  const double now = Timeline::Get().now;
  std::vector<TimedCall*> due;
  for (TimedCall& timed : m_calls) {
    if (timed.due <= now + kSlack) due.push_back(&timed);
  }
  std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due < b->due; });
  for (TimedCall* timed : due) {
    if (!timed->owner) continue;
    Guarded(timed->owner.Pointer(), timed->call);
    // Keeps the rhythm but does not catch up: with due 1 and interval 0.5, a call made at 1.02 is
    // next due at 1.5, one made at 3 at 3.00002. The double slack keeps it from being due again
    // while time stands still.
    timed->due = std::max(timed->due + timed->interval, now + 2 * kSlack);
    if (timed->interval <= 0) timed->owner = nullptr;
  }
}

bool Scheduler::IsDue(const RunningRoutine& running) {
  const Timeline& time = Timeline::Get();
  // A routine that was started or resumed in this frame does not go on in the same frame.
  if (running.pausedInFrame == time.frame || running.until == Pause::Until::PhysicsStep) return false;
  return running.due <= (running.until == Pause::Until::RealTime ? time.unscaledNow : time.now) + kSlack;
}

void Scheduler::Resume(RunningRoutine& running) {
  const Pause* pause = nullptr;
  Guarded(running.owner.Pointer(), [&] { pause = running.routine.Resume(); });
  // Still null if the routine ended or threw; either way it is finished.
  if (!pause) {
    running.owner = nullptr;
    return;
  }
  const Timeline& time = Timeline::Get();
  running.until = pause->until;
  running.due = (pause->until == Pause::Until::RealTime ? time.unscaledNow : time.now) + pause->seconds;
  running.pausedInFrame = time.frame;
}

}  // namespace cs
