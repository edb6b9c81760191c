#pragma once
// The downloaded installer on disk, and its start.
#include <filesystem>
#include <string_view>

#include "shell/result.hh"

namespace quenvale::native_update {

inline constexpr std::string_view installer_name = "Quenvale-update.exe";

// Writes `bytes` as an executable "Quenvale-update.exe" in a new folder of
// the system's temporary folder that only this user may enter, so that the
// file started is the one whose bytes were checked; answers its path.
result<std::filesystem::path> write_installer(std::string_view bytes);

// Starts `program` without arguments in a session of its own and does not
// wait for it.
status start_program(const std::filesystem::path& program);

}  // namespace quenvale::native_update
