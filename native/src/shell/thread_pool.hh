#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quenvale::shell {

// A fixed set of worker threads over one first-in, first-out queue. With one
// thread it is a serial queue: jobs run one after another, in posting order.
class thread_pool {
public:
  // What the destructor does with jobs that have not started yet.
  enum class on_stop { finish_queued, drop_queued };

  thread_pool(std::size_t threads, std::string name, on_stop policy);
  ~thread_pool();
  thread_pool(const thread_pool&) = delete;
  thread_pool& operator=(const thread_pool&) = delete;

  void post(std::function<void()> job);

  // No job comes after those posted so far: the threads end once they have
  // run them, without waiting for the pool to be destroyed.
  void wind_down();
  // Every thread has ended (after wind_down()); destroying the pool then
  // waits for nothing.
  bool ended() const;

private:
  void work();

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_jobs;
  bool m_stopping = false;
  std::size_t m_working = 0;  // threads that have not ended yet
  on_stop m_policy;
  std::vector<std::thread> m_threads;
};

}  // namespace quenvale::shell
