/*
 * Answers the command version at once with the string given at construction; other commands return
 * false, unanswered.
 */
#include "shell/plugins/app_info_plugin.hh"

namespace quenvale::shell {

app_info_plugin::app_info_plugin(std::string version) : m_version(std::move(version)) {}

bool app_info_plugin::handle(const std::string& command, command_call& call) {
  if (command != "version") return false;
  call.reply.resolve(m_version);
  return true;
}

}  // namespace quenvale::shell
