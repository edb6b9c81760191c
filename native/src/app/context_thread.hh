#pragma once
#include <functional>
#include <string>

namespace quenvale {

// Runs `work` on a thread of its own with an 8 MiB stack and waits for it.
// The process ends, with exit code 101, when the thread cannot be made or
// `work` throws: one line on standard error says which.
void run_on_context_thread(const std::function<void()>& work);

// Ends the process: `message` on standard error, exit code 101.
[[noreturn]] void fatal_stop(const std::string& message);

}  // namespace quenvale
