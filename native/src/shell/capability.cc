/*
 * A call passes only when the window label matches exactly and the plugin's granted set contains
 * the command.
 */
#include "shell/capability.hh"

namespace quenvale::shell {

bool capability::allows(std::string_view label, std::string_view plugin,
                        std::string_view command) const {
  if (label != window_label) return false;
  auto commands = granted.find(plugin);
  return commands != granted.end() && commands->second.contains(command);
}

}  // namespace quenvale::shell
