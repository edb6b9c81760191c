#include "lib/task_commands.hh"

namespace quenvale {
namespace {

// Placeholders until the network and file commands are built: each refuses
// with a plain text, after the dispatcher routed it to a task as it will the
// real body.
task_body not_built_yet(const char* command) {
  return [command](app_handle&, const shell::command_call&) -> result<json> {
    return make_error(std::string(command) + " is not built yet");
  };
}

}  // namespace

task_bodies built_task_bodies() {
  return {not_built_yet("api_fetch"), not_built_yet("save_image"), not_built_yet("ota_install"),
          not_built_yet("native_update")};
}

}  // namespace quenvale
