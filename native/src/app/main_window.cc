/*
 * Readies the bundles, then creates the game's window from the configured constants, with a guard
 * that puts its navigations to on_main_navigation.
 */
#include "app/main_window.hh"

#include "app/config.hh"
#include "app/navigation.hh"

namespace quenvale {

status setup_main_window(shell::app& application, ota::bundle_store& bundles) {
  bundles.boot_step();
  // The guard keeps this reference after the function returns, so the opener must outlive the
  // window.
  shell::opener& opener = application.opener();
  return application.create_window(shell::window_options{
      std::string(config::main_window_label),
      std::string(config::app_url),
      std::string(config::product_name),
      config::background,
      config::main_inner_size,
      config::main_min_inner_size,
      [&opener](const shell::navigation& request) { return on_main_navigation(opener, request); },
  });
}

}  // namespace quenvale
