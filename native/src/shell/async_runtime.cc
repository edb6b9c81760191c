#include "shell/async_runtime.hh"

#include <algorithm>
#include <thread>

namespace quenvale::shell {
namespace {

std::size_t task_workers() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
}

// Reading a bundle file or decoding an asset takes a few milliseconds; a few
// threads let a page's many requests overlap without crowding the machine.
constexpr std::size_t file_workers = 4;

}  // namespace

// Queued tasks are dropped when the application ends; what they would answer
// has no page left to reach.
async_runtime::async_runtime()
    : m_blocking(8, "blocking", shell::thread_pool::on_stop::drop_queued),
      m_files(file_workers, "files", shell::thread_pool::on_stop::drop_queued),
      m_tasks(task_workers(), "task", shell::thread_pool::on_stop::drop_queued) {}

async_runtime::~async_runtime() { stop(); }

void async_runtime::spawn(std::function<void()> task) { m_tasks.post(std::move(task)); }

void async_runtime::spawn_file_work(std::function<void()> work) { m_files.post(std::move(work)); }

void async_runtime::spawn_blocking(std::function<void()> work) { m_blocking.post(std::move(work)); }

}  // namespace quenvale::shell
