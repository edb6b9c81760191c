#pragma once
#include <functional>
#include <string>

#include "shell/json.hh"
#include "shell/reply.hh"

namespace quenvale::shell {

// One page call: `invoke(name, args)`.
struct command_call {
  std::string name;
  json args;  // always an object
  std::string window_label;
  shell::reply reply;
};

// Takes a call and answers it through `call.reply` (now or later, from any
// thread), or returns false, leaving the call for the bridge to refuse.
using command_handler = std::function<bool(command_call& call)>;

// A named group of page commands, called as "<plugin>:<command>".
class plugin {
public:
  virtual ~plugin() = default;
  virtual std::string name() const = 0;
  // False when the plugin has no such command.
  virtual bool handle(const std::string& command, command_call& call) = 0;
};

}  // namespace quenvale::shell
