#pragma once
// The desktop application: one event loop, web-view windows, custom schemes,
// the command bridge and the services native code uses. Declared here without
// any toolkit type; a backend folder (gtk/) implements it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "shell/capability.hh"
#include "shell/command.hh"
#include "shell/notifier.hh"
#include "shell/opener.hh"
#include "shell/paths.hh"
#include "shell/result.hh"
#include "shell/save_dialog.hh"
#include "shell/scheme.hh"
#include "shell/ui_thread.hh"
#include "shell/window.hh"

namespace quenvale::shell {

// What the shell needs to know about the application it runs.
struct app_info {
  std::string identifier;  // names the per-user folders and the program
  std::string product_name;
  std::string version;
  capability page_capability;
  std::string trusted_origin;  // the only origin whose main frame may call the bridge
  std::vector<std::span<const std::uint8_t>> icons;  // PNG files
};

class app {
public:
  app();
  ~app();
  app(const app&) = delete;
  app& operator=(const app&) = delete;

  // Registration, before run().
  void add_plugin(std::shared_ptr<plugin> handler);
  // Registered before the first web view exists, as secure and
  // CORS-enabled, so its pages are a secure context.
  void register_scheme(std::string name, scheme_handler handler);
  void set_command_handler(command_handler handler);
  void set_setup_hook(std::function<status(app&)> hook);

  // Runs the event loop: the setup hook first, then until exit(). An error
  // when the loop cannot start or the setup hook fails; else the exit code.
  result<int> run(app_info info);

  // From the setup hook on.
  status create_window(window_options options);
  // Ends the event loop with `code`; from any thread. Before the loop runs,
  // or after it ended, the process ends with `code` at once.
  void exit(int code);

  ui_thread& ui();
  const path_resolver& paths() const;
  shell::opener& opener();
  shell::save_dialog& save_dialog();
  shell::notifier& notifier();

private:
  struct impl;
  std::unique_ptr<impl> m_impl;
};

}  // namespace quenvale::shell
