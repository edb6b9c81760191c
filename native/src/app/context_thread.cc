/*
 * Runs a job on a pthread with a chosen stack size and turns its failure into the end of the
 * process. The job record lives on the caller's stack and is shared with the thread: the join
 * keeps it alive long enough and lets the caller read the failure without a lock.
 */
#include "app/context_thread.hh"

#include <pthread.h>

#include <cstdlib>
#include <exception>
#include <optional>

#include "shell/log.hh"

namespace quenvale {
namespace {

constexpr std::size_t context_stack_size = 8 * 1024 * 1024;

struct context_job {
  const std::function<void()>* work;
  std::optional<std::string> failure;
};

void* run_job(void* data) {
  auto* job = static_cast<context_job*>(data);
  // No exception may leave a thread's start routine, so its text is kept for the caller to report
  // after the join.
  try {
    (*job->work)();
  } catch (const std::exception& problem) {
    job->failure = problem.what();
  } catch (...) {
    job->failure = "unknown error";
  }
  return nullptr;
}

}  // namespace

void fatal_stop(const std::string& message) {
  shell::log_problem(message);
  std::exit(101);
}

void run_on_context_thread(const std::function<void()>& work) {
  context_job job{&work, std::nullopt};
  pthread_attr_t attributes;
  pthread_t thread;
  bool made = pthread_attr_init(&attributes) == 0 &&
              pthread_attr_setstacksize(&attributes, context_stack_size) == 0 &&
              pthread_create(&thread, &attributes, run_job, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!made) fatal_stop("unable to create thread with 8MiB stack");
  pthread_setname_np(thread, "build-context");
  pthread_join(thread, nullptr);
  if (job.failure) {
    fatal_stop("the generated application context panicked during creation: " + *job.failure);
  }
}

}  // namespace quenvale
