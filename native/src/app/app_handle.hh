#pragma once
#include <functional>

#include "shell/async_runtime.hh"
#include "ota/bundle_store.hh"
#include "shell/opener.hh"
#include "shell/paths.hh"
#include "shell/save_dialog.hh"
#include "shell/ui_thread.hh"

namespace quenvale {

// What command bodies get of the running application.
struct app_handle {
  const shell::path_resolver& paths;
  ota::bundle_store& bundles;
  shell::opener& opener;
  shell::save_dialog& save_dialog;
  shell::ui_thread& ui;
  shell::async_runtime& runtime;
  std::function<void(int code)> exit;  // ends the application
};

}  // namespace quenvale
