#pragma once
// Unpacking a bundle's ZIP archive, held in memory, into a fresh folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string_view>

#include "shell/result.hh"

namespace quenvale::ota {

struct archive_limits {
  std::size_t max_entries = 20'000;
  std::size_t max_unpacked_bytes = 256 * 1024 * 1024;
  // Checked before each entry is written: a stop leaves the folder as it is.
  std::stop_token stop = {};
};

inline constexpr const char* unpack_stopped_text = "unpacking was stopped: the shell is closing";

// The entry's path below the target folder, or nothing when it would leave
// it: an absolute name, a drive prefix ("C:"), or a ".." segment. Both "/"
// and "\" separate segments; "." and empty segments are skipped, so a name
// of only those yields an empty path (the folder itself).
std::optional<std::filesystem::path> entry_path(std::string_view name);

// Checks every entry first (count, unpacked size, names, no symbolic links,
// no encryption) and writes nothing unless all pass; then writes each entry
// below `folder`, which exists and is empty, each file flushed to the disk.
// Errors are the ZIP reader's texts; a failure or a stop while writing
// leaves what was written.
status unpack_archive(std::string_view zip_bytes, const std::filesystem::path& folder,
                      const archive_limits& limits = {});

}  // namespace quenvale::ota
