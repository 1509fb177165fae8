#include "engine/render/paintings.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cs::Paintings {
namespace {

/// Each worker keeps a heap of its own, which holds its peak until the workers run out of work.
constexpr unsigned kMostWorkers = 4;

/// Workers for all of the process's paintings: as many as there are cores but one, for the main thread, or at most
/// kMostWorkers.
class Workers {
 public:
  static Workers& Get() {
    static Workers workers;
    return workers;
  }

  void Run(std::function<void()> job) {
    {
      const std::lock_guard lock(m_mutex);
      if (m_threads.empty()) Hire();
      m_jobs.push_back(std::move(job));
      ++m_unfinished;
    }
    m_wake.notify_one();
  }

  void Finish() {
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_unfinished == 0; });
  }

  ~Workers() {
    {
      const std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
  }

 private:
  Workers() = default;

  void Hire() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
    for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this] { Work(); });
  }

  void Work() {
    std::unique_lock lock(m_mutex);
    while (true) {
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      if (m_jobs.empty()) return;
      {
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
      }
      lock.lock();
      if (--m_unfinished > 0) continue;
      m_finished.notify_all();
      lock.unlock();
      // Once all are done, what the paintings used on the way.
      Paintings::GiveBackMemory();
      lock.lock();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake, m_finished;
  std::deque<std::function<void()>> m_jobs;
  std::vector<std::thread> m_threads;
  int m_unfinished = 0;
  bool m_stopping = false;
};

}  // namespace

void Run(std::function<void()> job) { Workers::Get().Run(std::move(job)); }

void Finish() { Workers::Get().Finish(); }

void GiveBackMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace cs::Paintings
