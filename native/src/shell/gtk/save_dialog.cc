#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

class file_chooser_dialog final : public save_dialog {
public:
  file_chooser_dialog(ui_thread& ui, GtkWindow** parent) : m_ui(ui), m_parent(parent) {}

  void show(save_dialog_options options, on_done done) override {
    run_on_ui(m_ui, [this, options = std::move(options), done = std::move(done)]() mutable {
      open(options, std::move(done));
    });
  }

private:
  void open(const save_dialog_options& options, on_done done) {
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        options.title.c_str(), *m_parent, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser);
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
    auto* pending = new on_done(std::move(done));
    g_signal_connect(chooser, "response",
                     G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
                       std::unique_ptr<on_done> finish(static_cast<on_done*>(data));
                       std::optional<std::filesystem::path> chosen;
                       if (response == GTK_RESPONSE_ACCEPT) {
                         if (char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
                           chosen = name;
                           g_free(name);
                         }
                       }
                       g_object_unref(dialog);
                       (*finish)(std::move(chosen));
                     }),
                     pending);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  }

  ui_thread& m_ui;
  GtkWindow** m_parent;
};

}  // namespace

std::unique_ptr<save_dialog> make_save_dialog(ui_thread& ui, GtkWindow** parent) {
  return std::make_unique<file_chooser_dialog>(ui, parent);
}

}  // namespace quenvale::shell::gtk
