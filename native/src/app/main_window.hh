#pragma once
#include "ota/bundle_store.hh"
#include "shell/app.hh"

namespace quenvale {

// The setup hook: the bundle start-up step first, so the first page load
// already sees a promoted bundle, then the window `main` on qnvl://localhost/.
status setup_main_window(shell::app& application, ota::bundle_store& bundles);

}  // namespace quenvale
