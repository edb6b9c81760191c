#include "app/run_app.hh"

#include <memory>
#include <optional>

#include "app/config.hh"
#include "app/context.hh"
#include "app/context_thread.hh"
#include "app/dispatcher.hh"
#include "app/main_window.hh"
#include "app/scheme_server.hh"
#include "assets/embedded_assets.hh"
#include "shell/app.hh"
#include "shell/plugins/app_info_plugin.hh"
#include "shell/plugins/notification_plugin.hh"
#include "shell/plugins/sql_plugin.hh"

namespace quenvale {

int run_app() {
  shell::app application;
  // Plugins with their default settings. The link opener and the save dialog
  // are services of the shell itself and serve native code only.
  application.add_plugin(
      std::make_shared<shell::notification_plugin>(application.ui(), application.notifier()));
  application.add_plugin(std::make_shared<shell::sql_plugin>(application.paths()));
  application.add_plugin(std::make_shared<shell::app_info_plugin>(std::string(config::version)));

  ota::bundle_store bundles(application.paths());
  auto runtime = std::make_unique<shell::async_runtime>();
  app_handle handle{application.paths(),       bundles, application.opener(),
                    application.save_dialog(), application.ui(), *runtime,
                    [&application](int code) { application.exit(code); }};

  std::optional<context> built;
  std::optional<web_sources> sources;  // once the context holds the assets
  shell::scheme_handler serve;
  application.register_scheme(
      std::string(config::app_scheme),
      [&serve](const shell::scheme_request& request, shell::scheme_responder respond) {
        serve(request, std::move(respond));
      });
  dispatcher commands(handle, built_task_bodies());
  application.set_command_handler(
      [&commands](shell::command_call& call) { return commands.dispatch_command(call); });
  application.set_setup_hook(
      [&bundles](shell::app& running) { return setup_main_window(running, bundles); });

  // Tasks and file work that still run use the handle, the dispatcher and the
  // sources: they end before those go, also when an exception unwinds.
  // Ending the run time first stops its transfers, so nothing long is waited
  // for.
  struct end_of_tasks {
    std::unique_ptr<shell::async_runtime>& runtime;
    ~end_of_tasks() { runtime.reset(); }
  } tasks_end_first{runtime};

  asset_table assets = embedded_web_assets();
  run_on_context_thread([&built, &assets] { built.emplace(build_context(assets)); });
  sources.emplace(bundles, built->assets);
  serve = app_scheme_handler(*sources, *runtime);

  auto outcome = application.run(built->app_info());
  runtime.reset();
  if (!outcome) fatal_stop("error while running the application: " + outcome.error_text());
  return *outcome;
}

}  // namespace quenvale
