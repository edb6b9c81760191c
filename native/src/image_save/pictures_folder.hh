#pragma once
#include <filesystem>
#include <optional>

namespace quenvale::image_save {

// The user's Pictures folder as the XDG user-dirs file names it
// ($XDG_CONFIG_HOME/user-dirs.dirs, by default ~/.config/user-dirs.dirs,
// XDG_PICTURES_DIR), when it names one that exists.
std::optional<std::filesystem::path> pictures_folder();

}  // namespace quenvale::image_save
