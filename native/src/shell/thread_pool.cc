#include "shell/thread_pool.hh"

#include <pthread.h>

#include <exception>

#include "shell/log.hh"

namespace quenvale::shell {

thread_pool::thread_pool(std::size_t threads, std::string name, on_stop policy)
    : m_policy(policy) {
  // Thread names are cut to the 15 bytes the system keeps.
  name.resize(std::min<std::size_t>(name.size(), 15));
  m_working = std::max<std::size_t>(threads, 1);
  for (std::size_t i = 0; i < m_working; ++i) {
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

void thread_pool::wind_down() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
}

bool thread_pool::ended() const {
  std::lock_guard lock(m_mutex);
  return m_working == 0;
}

void thread_pool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      if (m_jobs.empty()) {
        --m_working;
        return;
      }
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    // A job that throws loses only itself; whatever reply it held rejects as
    // it is destroyed. Jobs that answer a page catch their own exceptions and
    // answer with the text; this is the last resort, and it says so.
    try {
      job();
    } catch (const std::exception& problem) {
      log_problem(std::string("a background job failed: ") + problem.what());
    } catch (...) {
      log_problem("a background job failed");
    }
  }
}

}  // namespace quenvale::shell
