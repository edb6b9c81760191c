#pragma once
#include <chrono>
#include <functional>

namespace quenvale::shell {

// The thread that owns the window and the web view. Answers to the page and
// every web-view call must run there; workers hand their results over here.
class ui_thread {
public:
  virtual ~ui_thread() = default;
  // Safe from any thread; the work runs on the UI thread, in posting order.
  virtual void post(std::function<void()> work) = 0;
  virtual void post_after(std::chrono::milliseconds delay, std::function<void()> work) = 0;
};

}  // namespace quenvale::shell
