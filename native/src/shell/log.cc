#include "shell/log.hh"

#include <cstdio>
#include <string>

namespace quenvale::shell {

void log_problem(std::string_view text) {
  // One write per line, so lines of several threads do not interleave.
  std::string line = "quenvale: " + std::string(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace quenvale::shell
