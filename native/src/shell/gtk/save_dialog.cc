#include <algorithm>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

// Room left around the dialog, so that it sits inside the game's window with
// a window manager's frame around it.
constexpr int margin = 64;

// The chooser asks for about forty lines of text in height, more than a small
// game window has: its size is capped at the window's, less the margin.
void fit_inside(GtkWindow* dialog, GtkWindow* parent) {
  if (parent == nullptr) return;
  int width = 0;
  int height = 0;
  gtk_window_get_size(parent, &width, &height);
  GdkGeometry limits{};
  limits.max_width = std::max(width - margin, 1);
  limits.max_height = std::max(height - margin, 1);
  gtk_window_set_geometry_hints(dialog, nullptr, &limits, GDK_HINT_MAX_SIZE);
  gtk_window_set_position(dialog, GTK_WIN_POS_CENTER_ON_PARENT);
}

}  // namespace

void file_chooser_dialog::show(save_dialog_options options, on_done done) {
  std::uint64_t request;
  {
    std::lock_guard hold(m_lock);
    if (m_closed) return;  // dropping `done` answers the caller
    request = m_next_request++;
    m_owed.emplace(request, owed{std::move(done), nullptr});
  }
  run_on_ui(m_ui, [this, request, options = std::move(options)] { open(request, options); });
}

void file_chooser_dialog::close_all() {
  std::map<std::uint64_t, owed> dropped;
  {
    std::lock_guard hold(m_lock);
    m_closed = true;
    dropped.swap(m_owed);
  }
  for (auto& [request, pending] : dropped) {
    if (!pending.chooser) continue;
    g_signal_handlers_disconnect_matched(pending.chooser.get(), G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                         reinterpret_cast<gpointer>(on_response), nullptr);
  }  // each chooser is destroyed with its entry
}

std::optional<file_chooser_dialog::owed> file_chooser_dialog::take(std::uint64_t request) {
  std::lock_guard hold(m_lock);
  auto found = m_owed.find(request);
  if (found == m_owed.end()) return std::nullopt;
  owed pending = std::move(found->second);
  m_owed.erase(found);
  return pending;
}

void file_chooser_dialog::open(std::uint64_t request, const save_dialog_options& options) {
  // GTK's own labels, from its catalogue, in the language the shell set.
  owned_toplevel chooser(gtk_file_chooser_dialog_new(
      options.title.empty() ? nullptr : options.title.c_str(), *m_parent,
      GTK_FILE_CHOOSER_ACTION_SAVE, g_dgettext("gtk30", "_Cancel"), GTK_RESPONSE_CANCEL,
      g_dgettext("gtk30", "_Save"), GTK_RESPONSE_ACCEPT, nullptr));
  GtkWidget* shown = chooser.get();
  GtkFileChooser* files = GTK_FILE_CHOOSER(shown);
  gtk_dialog_set_default_response(GTK_DIALOG(shown), GTK_RESPONSE_ACCEPT);
  fit_inside(GTK_WINDOW(shown), *m_parent);
  gtk_file_chooser_set_do_overwrite_confirmation(files, TRUE);
  if (!options.suggested_name.empty()) {
    gtk_file_chooser_set_current_name(files, options.suggested_name.c_str());
  }
  if (options.start_folder) {
    gtk_file_chooser_set_current_folder(files, options.start_folder->c_str());
  }
  for (const auto& wanted : options.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, wanted.name.c_str());
    for (const auto& extension : wanted.extensions) {
      gtk_file_filter_add_pattern(filter, ("*." + extension).c_str());
    }
    gtk_file_chooser_add_filter(files, filter);  // takes the filter
  }
  {
    std::lock_guard hold(m_lock);
    auto found = m_owed.find(request);
    if (found == m_owed.end()) return;  // closed before it could open
    found->second.chooser = std::move(chooser);
  }
  g_signal_connect_data(
      shown, "response", G_CALLBACK(on_response), new response_target{this, request},
      +[](gpointer target, GClosure*) { delete static_cast<response_target*>(target); },
      GConnectFlags{});
  gtk_window_set_modal(GTK_WINDOW(shown), TRUE);
  gtk_widget_show(shown);
}

void file_chooser_dialog::on_response(GtkDialog* chooser, gint response, gpointer data) {
  auto* target = static_cast<response_target*>(data);
  std::optional<std::filesystem::path> chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (owned_text name{gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser))}) {
      chosen = name.get();
    }
  }
  auto pending = target->self->take(target->request);
  if (!pending) return;
  on_done done = std::move(pending->done);
  pending.reset();  // destroys the chooser, which also frees `target`
  done(std::move(chosen));
}

}  // namespace quenvale::shell::gtk
