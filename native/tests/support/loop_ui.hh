#pragma once
// A UI thread of its own, like the shell's event loop: posted work runs on
// it in order, delayed work once it is due, one piece at a time.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "shell/ui_thread.hh"

namespace quenvale::testing {

class loop_ui final : public shell::ui_thread {
public:
  loop_ui();
  // Drops what has not run yet.
  ~loop_ui() override;
  loop_ui(const loop_ui&) = delete;
  loop_ui& operator=(const loop_ui&) = delete;

  void post(std::function<void()> work) override;
  void post_after(std::chrono::milliseconds delay, std::function<void()> work) override;
  std::thread::id id() const { return m_thread.get_id(); }

private:
  using clock = std::chrono::steady_clock;
  void run();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  // By due time; work due at the same time keeps its posting order.
  std::multimap<clock::time_point, std::function<void()>> m_due;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace quenvale::testing
