#include "lib/async_runtime.hh"

#include <algorithm>
#include <thread>

namespace quenvale {
namespace {

std::size_t task_workers() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
}

}  // namespace

// Queued tasks are dropped when the application ends; what they would answer
// has no page left to reach.
async_runtime::async_runtime()
    : m_blocking(8, "blocking", shell::thread_pool::on_stop::drop_queued),
      m_tasks(task_workers(), "task", shell::thread_pool::on_stop::drop_queued) {}

void async_runtime::spawn(std::function<void()> task) { m_tasks.post(std::move(task)); }

}  // namespace quenvale
