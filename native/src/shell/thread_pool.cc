#include "shell/thread_pool.hh"

#include <pthread.h>

namespace quenvale::shell {

thread_pool::thread_pool(std::size_t threads, std::string name, on_stop policy)
    : m_policy(policy) {
  // Thread names are cut to the 15 bytes the system keeps.
  name.resize(std::min<std::size_t>(name.size(), 15));
  for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
    m_threads.emplace_back([this] { work(); });
    pthread_setname_np(m_threads.back().native_handle(), name.c_str());
  }
}

thread_pool::~thread_pool() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    if (m_policy == on_stop::drop_queued) dropped.swap(m_jobs);
  }
  // Dropped jobs are destroyed outside the lock: their captures (a call's
  // reply, say) may post work of their own.
  dropped.clear();
  m_wake.notify_all();
  for (auto& thread : m_threads) thread.join();
}

void thread_pool::post(std::function<void()> job) {
  {
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
}

void thread_pool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      if (m_jobs.empty()) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    // A job that throws loses only itself; whatever reply it held rejects as
    // it is destroyed.
    try {
      job();
    } catch (...) {
    }
  }
}

}  // namespace quenvale::shell
