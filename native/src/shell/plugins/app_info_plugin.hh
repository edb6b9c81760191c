#pragma once
#include <string>

#include "shell/command.hh"

namespace quenvale::shell {

// "app:version": the shell's own version (not the web build's).
class app_info_plugin final : public plugin {
public:
  explicit app_info_plugin(std::string version);
  std::string name() const override { return "app"; }
  bool handle(const std::string& command, command_call& call) override;

private:
  std::string m_version;
};

}  // namespace quenvale::shell
