#pragma once
// The application's own eight commands. open_link runs at once on the UI
// thread that delivers the call; the three bundle commands hand their file
// work to the blocking pool and answer from there; four are started as tasks
// and answer from there.
#include "app/app_handle.hh"
#include "app/task_commands.hh"
#include "shell/command.hh"
#include "shell/json.hh"

namespace quenvale {

// {"core":1,"current":..,"pending":..,"trial":..}
json ota_status(const ota::bundle_store& bundles);

class dispatcher {
public:
  dispatcher(app_handle& app, task_bodies bodies);

  // False when the name is not one of the eight (matched exactly); the call
  // is then left for the bridge to refuse.
  bool dispatch_command(shell::command_call& call);

private:
  using command_body = std::function<result<json>(shell::command_call& call)>;
  void start_task(const task_body& body, shell::command_call& call);
  void start_blocking(command_body body, shell::command_call& call);

  app_handle& m_app;
  task_bodies m_bodies;
};

}  // namespace quenvale
