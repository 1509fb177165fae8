#pragma once

#include <functional>
#include <future>
#include <memory>

/// Pictures painted on worker threads, a few at a time. Every painting started is waited for when the engine stops,
/// so that none is still under way when what it uses is gone.
namespace cs::Paintings {

/// Runs `job` on a worker: what it uses must be safe to use there, and must outlive it. A job may wait for one
/// started before it, never for one started after it, for which no worker may be left.
void Run(std::function<void()> job);
/// Returns once every job started so far has finished. Not from a job.
void Finish();
/// Gives the system back what the workers' heaps hold beyond what is still in use: memory freed in them would
/// otherwise stay with each worker for good.
void GiveBackMemory();

/// Runs `paint` on a worker, and gives what it returns, or throws what it threw.
template <class Paint>
auto Start(Paint paint) -> std::shared_future<decltype(paint())> {
  auto task = std::make_shared<std::packaged_task<decltype(paint())()>>(std::move(paint));
  auto result = task->get_future().share();
  Run([task] { (*task)(); });
  return result;
}

}  // namespace cs::Paintings
