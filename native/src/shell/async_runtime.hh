#pragma once
// The run time of work off the UI thread: task workers, a separate pool for
// blocking work (network transfers) that a task waits on, and one for file
// work, so the files a page asks for never wait behind a transfer.
#include <exception>
#include <functional>
#include <future>
#include <stop_token>

#include "shell/result.hh"
#include "shell/thread_pool.hh"

namespace quenvale::shell {

class async_runtime {
public:
  async_runtime();
  // Stops (below), then waits for what still runs.
  ~async_runtime();

  // Starts `task` on a task worker; nobody waits for it or cancels it.
  void spawn(std::function<void()> task);
  // Starts `work` on the pool for file work; it answers whoever waits itself.
  void spawn_file_work(std::function<void()> work);
  // Starts `work` on the blocking pool: the commands of the UI thread hand
  // their file work there, so the window never waits on the disk.
  void spawn_blocking(std::function<void()> work);

  // Runs `job` on the blocking pool while the calling task waits. A job that
  // throws answers the exception's text as an error. Call it from a task,
  // never from the blocking pool itself.
  template <class T>
  result<T> run_blocking(std::function<result<T>()> job) {
    auto done = std::make_shared<std::promise<result<T>>>();
    auto answer = done->get_future();
    m_blocking.post([job = std::move(job), done] {
      try {
        done->set_value(job());
      } catch (const std::exception& problem) {
        done->set_value(make_error(problem.what()));
      } catch (...) {
        done->set_value(make_error("the blocking job failed"));
      }
    });
    return answer.get();
  }

  // The application is ending: long work (a transfer, an unpacking) that
  // watches this token gives up, so the exit waits for nothing long.
  std::stop_token stop_token() const { return m_stop.get_token(); }
  void stop() { m_stop.request_stop(); }

private:
  std::stop_source m_stop;
  // Tasks may wait on the blocking pool, so it is made first and goes last.
  thread_pool m_blocking;
  thread_pool m_files;
  thread_pool m_tasks;
};

}  // namespace quenvale::shell
