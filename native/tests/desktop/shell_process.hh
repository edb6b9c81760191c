#pragma once
// The real executable, started with per-user folders of a test's own.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quenvale::testing {

class shell_process {
public:
  // XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and HOME all point into
  // `home`, so the test never touches the real home folder. `environment`
  // ("NAME=value") is added; `program` is the executable to start.
  explicit shell_process(const std::filesystem::path& home,
                         std::vector<std::string> environment = {},
                         std::string program = QUENVALE_EXECUTABLE);
  ~shell_process();

  // Asks the shell to close (as a session ending would) and answers its exit
  // code, or nothing when it had to be killed.
  std::optional<int> stop();
  // Its exit code once it has ended by itself, waiting at most `limit`;
  // nothing when it is still running then (or ended by a signal).
  std::optional<int> wait_for_exit(std::chrono::milliseconds limit);

private:
  pid_t m_pid = -1;
};

// Runs a command through the shell and answers its standard output.
std::string run_command(const std::string& command);

}  // namespace quenvale::testing
