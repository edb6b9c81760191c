#pragma once
// The bodies of the four commands that run as tasks of the async run time.
// Each reads its arguments by key from the call and answers its JSON result
// or an error text; the dispatcher delivers either to the page.
#include <functional>

#include "app/app_handle.hh"
#include "shell/command.hh"
#include "shell/json.hh"
#include "shell/result.hh"

namespace quenvale {

using task_body = std::function<result<json>(app_handle& app, const shell::command_call& call)>;

struct task_bodies {
  task_body api_fetch;
  task_body save_image;
  task_body ota_install;
  task_body native_update;
};

// The bodies this build has.
task_bodies built_task_bodies();

}  // namespace quenvale
