#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace quenvale::shell {

// A regular file's bytes; nothing for anything that cannot be read whole (a
// missing file, a folder, a read error).
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path);

}  // namespace quenvale::shell
