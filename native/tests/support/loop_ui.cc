#include "support/loop_ui.hh"

namespace quenvale::testing {

loop_ui::loop_ui() : m_thread([this] { run(); }) {}

loop_ui::~loop_ui() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.join();
  // What is dropped may post more as it goes (a reply that was never sent).
  for (;;) {
    decltype(m_due) left;
    {
      std::lock_guard lock(m_mutex);
      left.swap(m_due);
    }
    if (left.empty()) break;
  }
}

void loop_ui::post(std::function<void()> work) {
  post_after(std::chrono::milliseconds(0), std::move(work));
}

void loop_ui::post_after(std::chrono::milliseconds delay, std::function<void()> work) {
  {
    std::lock_guard lock(m_mutex);
    m_due.emplace(clock::now() + delay, std::move(work));
  }
  m_wake.notify_all();
}

void loop_ui::run() {
  std::unique_lock lock(m_mutex);
  while (!m_stopping) {
    if (m_due.empty()) {
      m_wake.wait(lock);
      continue;
    }
    auto next = m_due.begin();
    if (next->first > clock::now()) {
      m_wake.wait_until(lock, next->first);
      continue;
    }
    auto work = std::move(next->second);
    m_due.erase(next);
    lock.unlock();
    // Run and let go of outside the lock: what it holds may post more work.
    work();
    work = nullptr;
    lock.lock();
  }
}

}  // namespace quenvale::testing
