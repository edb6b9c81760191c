/*
 * Starts a program with a private set of home folders and sees to its end. m_pid is the state the
 * methods share: it is positive while a child is still to be reaped and -1 afterwards, which makes
 * a repeated stop(), such as the destructor's, do nothing.
 */
#include "shell_process.hh"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace quenvale::testing {

shell_process::shell_process(const std::filesystem::path& home,
                             std::vector<std::string> environment, std::string program) {
  std::vector<std::string> variables = std::move(environment);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string variable(*entry);
    // Only inherited entries are filtered. The caller's come first in the list, and getenv in
    // glibc returns the first match, so they win over inherited ones of the same name.
    if (!variable.starts_with("XDG_") && !variable.starts_with("HOME=")) variables.push_back(variable);
  }
  for (auto [name, folder] : {std::pair{"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"},
                              {"XDG_CACHE_HOME", "cache"}, {"HOME", "home"}}) {
    std::filesystem::create_directories(home / folder);
    variables.push_back(std::string(name) + "=" + (home / folder).string());
  }
  std::vector<char*> env;
  // These pointers lead into the strings of `variables`, which must not grow from here on.
  for (auto& variable : variables) env.push_back(variable.data());
  env.push_back(nullptr);
  char* argv[] = {program.data(), nullptr};
  if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
    throw std::runtime_error("cannot start " + program);
  }
}

shell_process::~shell_process() { stop(); }

std::optional<int> shell_process::wait_for_exit(std::chrono::milliseconds limit) {
  if (m_pid < 0) return std::nullopt;
  auto give_up = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // Checks at least once, even with a limit of 0. With 50 ms it looks at about 0, 20 and 40 ms and
  // gives up near 60.
  do {
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
      // Once reaped, the pid may be given to another process, so it must not be signalled or
      // waited for again.
      m_pid = -1;
      return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < give_up);
  return std::nullopt;
}

std::optional<int> shell_process::stop() {
  if (m_pid < 0) return std::nullopt;
  ::kill(m_pid, SIGTERM);
  if (auto code = wait_for_exit(std::chrono::seconds(10))) return code;
  if (m_pid < 0) return std::nullopt;  // ended by a signal
  ::kill(m_pid, SIGKILL);
  ::waitpid(m_pid, nullptr, 0);
  m_pid = -1;
  return std::nullopt;
}

std::string run_command(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 512> chunk;
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
    ::pclose(pipe);
  }
  // A command that cannot be started gives an empty string, and its exit status is not reported.
  return output;
}

}  // namespace quenvale::testing
