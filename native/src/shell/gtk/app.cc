/*
 * Drives the application from one GTK main loop. run turns the registered plugins, schemes and
 * command handler into a bridge and a web context, so they have to be set before it is called; it
 * then blocks until something quits the loop. Work from other threads enters the loop as GLib
 * sources. A destroyed window, a signal, a failed setup or app::exit ends it, and run returns the
 * stored failure or the exit code.
 */
#include <glib-unix.h>

#include <csignal>
#include <cstdlib>
#include <limits>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell {
namespace gtk {
namespace {

// G_SOURCE_REMOVE makes the source run once. GLib then calls delete_work, as it also does when a
// source is dropped unrun, so the function is freed either way.
gboolean run_once(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void delete_work(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void main_loop_thread::post(std::function<void()> work) {
  // g_idle_add would use the lower idle priority and let redraws hold the work back.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_once, new std::function<void()>(std::move(work)),
                  delete_work);
}

void main_loop_thread::post_after(std::chrono::milliseconds delay, std::function<void()> work) {
  // A delay of -5 becomes 0, and one past guint's range becomes its largest value, where a plain
  // cast would wrap round.
  auto ms = std::clamp<std::chrono::milliseconds::rep>(delay.count(), 0,
                                                        std::numeric_limits<guint>::max());
  g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(ms), run_once,
                     new std::function<void()>(std::move(work)), delete_work);
}

void run_on_ui(ui_thread& ui, std::function<void()> work) {
  if (g_main_context_is_owner(g_main_context_default())) {
    work();
  } else {
    ui.post(std::move(work));
  }
}

}  // namespace gtk

namespace {

gtk::owned<WebKitWebsiteDataManager> make_data_manager(const path_resolver& paths) {
  auto data = paths.app_data_dir();
  // Without a per-user folder the page still runs, with storage that ends
  // with the process.
  if (!data) return gtk::owned<WebKitWebsiteDataManager>(webkit_website_data_manager_new_ephemeral());
  return gtk::owned<WebKitWebsiteDataManager>(webkit_website_data_manager_new(
      "base-data-directory", (*data / "webview").c_str(), "base-cache-directory",
      (*data / "webview-cache").c_str(), nullptr));
}

void set_default_icons(const std::vector<std::span<const std::uint8_t>>& icons) {
  GList* pixbufs = nullptr;
  for (auto png : icons) {
    gtk::owned<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
    if (loader && gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader.get(), nullptr)) {
      if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get())) {
        // The loader owns the pixbuf and goes at the end of this pass, so the list needs its own
        // reference.
        pixbufs = g_list_append(pixbufs, g_object_ref(pixbuf));
      }
    }
  }
  gtk_window_set_default_icon_list(pixbufs);
  g_list_free_full(pixbufs, g_object_unref);
}

}  // namespace

app::app() : m_impl(std::make_unique<impl>()) {}

app::~app() {
  // Plugins may still answer calls through the UI thread while they wind
  // down, so they go before everything else.
  m_impl->calls.reset();
  // The bridge holds shared pointers to the same plugins, so clearing this list before it was gone
  // would not destroy them.
  m_impl->plugins.clear();
}

void app::add_plugin(std::shared_ptr<plugin> handler) { m_impl->plugins.push_back(std::move(handler)); }

void app::register_scheme(std::string name, scheme_handler handler) {
  m_impl->schemes.emplace_back(std::move(name), std::move(handler));
}

void app::set_command_handler(command_handler handler) { m_impl->commands = std::move(handler); }

void app::set_setup_hook(std::function<status(app&)> hook) { m_impl->setup_hook = std::move(hook); }

result<int> app::run(app_info info) {
  impl& self = *m_impl;
  gtk::speak_the_games_language();
  gtk::bound_page_script_heap();
  // Unlike gtk_init, this returns when there is no display, so the caller gets an error instead of
  // an ended process.
  if (!gtk_init_check(nullptr, nullptr)) return make_error("cannot open the display");
  g_set_prgname(info.identifier.c_str());
  g_set_application_name(info.product_name.c_str());
  self.paths = xdg_paths(info.identifier);
  self.notifier.set_application(info.product_name, info.identifier);
  // Moved only after the lines above have read `info`; from here on self.info is the one to use.
  self.info = std::move(info);
  set_default_icons(self.info->icons);

  self.calls = std::make_unique<bridge>(self.ui, self.info->page_capability,
                                        self.info->trusted_origin);
  for (auto& handler : self.plugins) self.calls->add_plugin(handler);
  self.calls->set_command_handler(self.commands);

  // The context takes a reference of its own to the data manager.
  self.context.reset(
      webkit_web_context_new_with_website_data_manager(make_data_manager(self.paths).get()));
  for (auto& [name, handler] : self.schemes) {
    gtk::register_scheme(self.context.get(), name, self.ui, handler);
  }

  // Waits for gtk_main, with the context already made, so the hook can create windows and a
  // failure has a loop to quit.
  self.ui.post([this] {
    if (!m_impl->setup_hook) return;
    if (auto done = m_impl->setup_hook(*this); !done) {
      m_impl->setup_failure = error{done.error_text()};
      gtk_main_quit();
    }
  });
  // A session ending (or a terminal's interrupt) closes the shell as closing
  // its window would, so the web view can write its storage out first.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    g_unix_signal_add(signal, +[](gpointer) -> gboolean {
      gtk_main_quit();
      return G_SOURCE_REMOVE;
    }, nullptr);
  }
  self.running = true;
  gtk_main();
  self.running = false;
  self.save_dialog.close_all();
  // A failed setup outranks the exit code, which is 0 unless app::exit set it.
  if (self.setup_failure) return *self.setup_failure;
  return self.exit_code.load();
}

status app::create_window(window_options options) {
  impl& self = *m_impl;
  if (!self.context) return make_error("the event loop is not running");
  if (self.windows.contains(options.label)) {
    return make_error("a window labelled " + options.label + " exists already");
  }
  GtkWidget* window = gtk::build_window(self.context.get(), options, *self.info, *self.calls);
  self.windows[options.label] = window;
  // The save dialog was built with the address of this field, so setting it now still reaches the
  // dialog. Later windows leave the first one as parent.
  if (self.dialog_parent == nullptr) self.dialog_parent = GTK_WINDOW(window);
  // Closing the window ends the application.
  g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }),
                   nullptr);
  gtk_widget_show_all(window);
  return {};
}

void app::exit(int code) {
  // With no loop running there is nothing to quit, so the process ends here. Otherwise the code is
  // stored before the quit is posted, so run finds it, and posting lets other threads call this.
  if (!m_impl->running) std::exit(code);
  m_impl->exit_code = code;
  m_impl->ui.post([] { gtk_main_quit(); });
}

ui_thread& app::ui() { return m_impl->ui; }
const path_resolver& app::paths() const { return m_impl->paths; }
shell::opener& app::opener() { return *m_impl->opener; }
shell::save_dialog& app::save_dialog() { return m_impl->save_dialog; }
shell::notifier& app::notifier() { return m_impl->notifier; }

}  // namespace quenvale::shell
