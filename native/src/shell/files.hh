#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "shell/result.hh"

namespace quenvale::shell {

// A regular file's bytes; nothing for anything that cannot be read whole (a
// missing file, a folder, a read error).
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path);

// Creates `path`, which must not exist yet (a link there counts as existing
// and is never followed), and writes `bytes` to it whole. On failure nothing
// of it stays and the error is the system's text.
status write_new_file(const std::filesystem::path& path, std::string_view bytes,
                      mode_t mode = 0666);

}  // namespace quenvale::shell
