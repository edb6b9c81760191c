#pragma once
// State shared by the GTK backend's files.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shell/app.hh"
#include "shell/bridge.hh"
#include "shell/gtk/compat.hh"
#include "shell/gtk/owned.hh"

namespace quenvale::shell::gtk {

class main_loop_thread final : public ui_thread {
public:
  void post(std::function<void()> work) override;
  void post_after(std::chrono::milliseconds delay, std::function<void()> work) override;
};

// The shell's own texts (the save dialog's, the web view's few) come in the
// game's language, Vietnamese, whatever the system's locale: GTK and WebKit
// bring their Vietnamese catalogues. Called before GTK starts.
void speak_the_games_language();
// The context the programs the shell starts for the player (the browser a
// link opens in) are launched with: they speak the player's language again.
owned<GAppLaunchContext> players_launch_context();

// Keeps the page's script heap near what it holds: the web process, started
// later, takes the engine's settings from the shell's environment. Called
// before the web context exists.
void bound_page_script_heap();
// Takes those settings out of the environment `context` starts programs with.
void drop_page_script_heap_settings(GAppLaunchContext* context);

// Runs `work` now when called on the UI thread, else posts it there.
void run_on_ui(ui_thread& ui, std::function<void()> work);

std::unique_ptr<shell::opener> make_opener();
// The save-file chooser. It keeps the answers it owes itself rather than in
// posted work or signal data, so that when the event loop ends it can drop
// them: a dropped answer breaks the waiting task's promise, where one left in
// a source that never runs would keep the task, and the exit that joins it,
// waiting for good.
class file_chooser_dialog final : public save_dialog {
public:
  file_chooser_dialog(ui_thread& ui, GtkWindow** parent) : m_ui(ui), m_parent(parent) {}
  void show(save_dialog_options options, on_done done) override;
  // On the UI thread once the loop has ended: closes the open choosers and
  // drops every answer owed, now and from later calls.
  void close_all();

private:
  struct owed {
    on_done done;
    owned_toplevel chooser;  // once it is open
  };
  struct response_target {
    file_chooser_dialog* self;
    std::uint64_t request;
  };
  void open(std::uint64_t request, const save_dialog_options& options);
  static void on_response(GtkDialog* chooser, gint response, gpointer target);
  std::optional<owed> take(std::uint64_t request);

  ui_thread& m_ui;
  GtkWindow** m_parent;
  std::mutex m_lock;
  bool m_closed = false;
  std::uint64_t m_next_request = 0;
  std::map<std::uint64_t, owed> m_owed;
};

// Desktop notifications over the session bus's notification service.
class dbus_notifier final : public notifier {
public:
  // The application's name, and the id of its desktop entry and icon.
  void set_application(std::string name, std::string desktop_id);
  void show(std::int64_t id, const std::string& title, const std::string& body,
            std::function<void(status)> done) override;
  void close(std::int64_t id) override;

private:
  GDBusConnection* connection(status& failure);
  std::string m_name;
  std::string m_desktop_id;
  owned<GDBusConnection> m_bus;
  std::map<std::int64_t, guint32> m_shown;  // page id -> the service's id
};

// Registers `handler` for `scheme` on `context`, as secure and CORS-enabled.
void register_scheme(WebKitWebContext* context, const std::string& scheme, ui_thread& ui,
                     scheme_handler handler);

// The script world of the shell's own scripts in the page, where alone its
// message handlers exist.
inline constexpr const char* bridge_world = "quenvale-bridge";

// Adds the page's bridge object to every top-frame page of `origin` shown in
// `view`.
void attach_bridge(WebKitWebView* view, const std::string& window_label, const std::string& origin,
                   bridge& calls);
// Puts every navigation of the view's frames (and every request for a new
// window) to `allow`, telling it whether the user clicked the address's link
// in the top frame.
void attach_navigation_guard(WebKitWebView* view, navigation_handler allow);
// The view inside a page that, when the view's process ends, loads `url`
// again, or, when it ended a minute before too, shows a message with a
// button to try again.
GtkWidget* recovering_page(WebKitWebView* view, std::string url);
// Styles `widget` alone with the CSS text.
void add_style(GtkWidget* widget, const std::string& css);

// The window with its web view, which shows `options.url` and gives the
// bridge to the pages of the trusted origin.
GtkWidget* build_window(WebKitWebContext* context, const window_options& options,
                        const app_info& info, bridge& calls);

}  // namespace quenvale::shell::gtk

namespace quenvale::shell {

struct app::impl {
  gtk::main_loop_thread ui;
  xdg_paths paths{""};
  std::unique_ptr<shell::opener> opener = gtk::make_opener();
  GtkWindow* dialog_parent = nullptr;
  gtk::file_chooser_dialog save_dialog{ui, &dialog_parent};
  gtk::dbus_notifier notifier;

  std::vector<std::shared_ptr<plugin>> plugins;
  std::vector<std::pair<std::string, scheme_handler>> schemes;
  command_handler commands;
  std::function<status(app&)> setup_hook;

  std::optional<app_info> info;
  std::unique_ptr<bridge> calls;
  gtk::owned<WebKitWebContext> context;
  std::map<std::string, GtkWidget*> windows;

  std::atomic<bool> running{false};
  std::atomic<int> exit_code{0};
  std::optional<error> setup_failure;
};

}  // namespace quenvale::shell
