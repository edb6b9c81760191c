#pragma once
#include <filesystem>
#include <string>

#include "shell/result.hh"

namespace quenvale::shell {

// The per-user folders of the application, each named by its identifier.
class path_resolver {
public:
  virtual ~path_resolver() = default;
  virtual result<std::filesystem::path> app_data_dir() const = 0;
  virtual result<std::filesystem::path> app_config_dir() const = 0;
};

// The XDG base directories: $XDG_DATA_HOME (default ~/.local/share) and
// $XDG_CONFIG_HOME (default ~/.config), joined with the identifier. Read on
// every call, so a test can point them elsewhere before it starts the shell.
class xdg_paths final : public path_resolver {
public:
  explicit xdg_paths(std::string identifier);
  result<std::filesystem::path> app_data_dir() const override;
  result<std::filesystem::path> app_config_dir() const override;

private:
  result<std::filesystem::path> resolve(const char* variable, const char* fallback) const;
  std::string m_identifier;
};

}  // namespace quenvale::shell
