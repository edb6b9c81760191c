/*
 * Ties the four task commands to the functions that carry them out, taking from the app handle and
 * the built-in site just what each one needs.
 */
#include "app/task_commands.hh"

#include "image_save/save_image.hh"
#include "native_update/native_update.hh"
#include "net/api_fetch.hh"
#include "net/maker_site.hh"
#include "ota/ota_install.hh"

namespace quenvale {

task_bodies built_task_bodies() {
  const maker_site& site = built_site();
  // Matched to the fields of task_bodies by position. All four share one type, so a swapped pair
  // would still compile and run the wrong command.
  return {
      [&site](app_handle& app, const shell::command_call& call) {
        return net::api_fetch(app.runtime, site, call);
      },
      [](app_handle& app, const shell::command_call& call) {
        return image_save::save_image(app.save_dialog, call);
      },
      [&site](app_handle& app, const shell::command_call& call) {
        return ota::ota_install(app.runtime, app.bundles, site.bundle_key, call);
      },
      [&site](app_handle& app, const shell::command_call& call) {
        return native_update::native_update(app.runtime, site.host, app.exit, call);
      },
  };
}

}  // namespace quenvale
