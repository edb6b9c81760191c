#pragma once
#include <filesystem>
#include <string_view>

#include <sys/types.h>

#include "shell/result.hh"

namespace quenvale::shell {

// Creates `path`, which must not exist yet (a link there counts as existing
// and is never followed), and writes `bytes` to it whole. On failure nothing
// of it stays and the error is the system's text.
status write_new_file(const std::filesystem::path& path, std::string_view bytes,
                      mode_t mode = 0666);

}  // namespace quenvale::shell
