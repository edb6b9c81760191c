/*
 * Works out the application's per-user folders from the environment, without creating or checking
 * them. Both getters go through resolve, which takes an absolute XDG variable first and otherwise
 * puts the fallback under the home folder.
 */
#include "shell/paths.hh"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quenvale::shell {
namespace {

std::filesystem::path absolute_env(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return {};
  std::filesystem::path path(value);
  // The XDG rules ignore relative values.
  return path.is_absolute() ? path : std::filesystem::path{};
}

std::filesystem::path home_dir() {
  if (auto home = absolute_env("HOME"); !home.empty()) return home;
  // Reached when HOME is unset, empty or relative.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};
}

}  // namespace

xdg_paths::xdg_paths(std::string identifier) : m_identifier(std::move(identifier)) {}

result<std::filesystem::path> xdg_paths::app_data_dir() const {
  return resolve("XDG_DATA_HOME", ".local/share");
}

result<std::filesystem::path> xdg_paths::app_config_dir() const {
  return resolve("XDG_CONFIG_HOME", ".config");
}

result<std::filesystem::path> xdg_paths::resolve(const char* variable, const char* fallback) const {
  if (auto base = absolute_env(variable); !base.empty()) return base / m_identifier;
  auto home = home_dir();
  if (home.empty()) return make_error(std::string("no home folder to place ") + variable + " in");
  // With HOME=/home/a and XDG_DATA_HOME unset, app_data_dir gives /home/a/.local/share followed by
  // the identifier.
  return home / fallback / m_identifier;
}

}  // namespace quenvale::shell
