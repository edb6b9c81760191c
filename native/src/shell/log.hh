#pragma once
#include <string_view>

namespace quenvale::shell {

// One line on standard error, "quenvale: <text>": what went wrong where no
// caller can be told (a damaged state file, a background job that failed).
void log_problem(std::string_view text);

}  // namespace quenvale::shell
