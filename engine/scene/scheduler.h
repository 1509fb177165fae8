#pragma once

#include <list>

#include "engine/scene/component.h"

namespace cs {

/// The components' delayed calls and routines. Internal to the engine.
class Scheduler {
 public:
  /// An interval of 0 calls once.
  void AddCall(Component& owner, float delay, float interval, std::function<void()> call);
  void CancelCalls(const Component& owner);
  void Start(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);

  void RunFrame();
  void RunAfterPhysicsStep();
  /// Drops the work that has ended or lost its owner. Not from inside that work.
  void Sweep();

 private:
  // Work is cancelled by emptying its owner, since it may be running at the time.
  struct TimedCall {
    Ref<Component> owner;
    double due;
    float interval;
    std::function<void()> call;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    Pause::Until until{};
    double due = 0;
    std::int64_t pausedInFrame = 0;
  };

  void RunDueCalls();
  static bool IsDue(const RunningRoutine& running);
  static void Resume(RunningRoutine& running);

  std::list<TimedCall> m_calls;
  std::list<RunningRoutine> m_routines;
};

}  // namespace cs
