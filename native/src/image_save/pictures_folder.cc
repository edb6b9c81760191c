/*
 * Finds the folder in which the save dialog opens. The environment gives the home and
 * configuration folders, the user-dirs file there is read line by line for a usable entry, and the
 * result counts only if it is an existing directory. A failure at any step gives nothing, not an
 * error.
 */
#include "image_save/pictures_folder.hh"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace quenvale::image_save {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> absolute_env(const char* name) {
  const char* value = std::getenv(name);
  // An unset, empty or relative value counts as absent.
  if (value == nullptr || *value != '/') return std::nullopt;
  return fs::path(value);
}

// The value of XDG_PICTURES_DIR: "$HOME/..." or an absolute path, quoted.
std::optional<fs::path> configured_folder(std::istream& dirs, const fs::path& home) {
  constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
  std::string line;
  while (std::getline(dirs, line)) {
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    std::string_view value(line);
    value = value.substr(key.size(), value.size() - key.size() - 1);
    // relative_path drops the slash left after "$HOME": joined to an absolute "/Pictures", the
    // path would lose `home` altogether.
    if (value.starts_with("$HOME")) return home / fs::path(value.substr(5)).relative_path();
    if (value.starts_with('/')) return fs::path(value);
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> pictures_folder() {
  auto home = absolute_env("HOME");
  if (!home) return std::nullopt;
  fs::path config = absolute_env("XDG_CONFIG_HOME").value_or(*home / ".config");
  std::ifstream dirs(config / "user-dirs.dirs");
  if (!dirs) return std::nullopt;
  auto folder = configured_folder(dirs, *home);
  // With an error code, a folder that cannot be examined counts as absent instead of throwing.
  std::error_code problem;
  if (!folder || !fs::is_directory(*folder, problem)) return std::nullopt;
  return folder;
}

}  // namespace quenvale::image_save
