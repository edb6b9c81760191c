/*
 * Puts the web view in a stack beside a message page and reacts when the view's web process ends.
 * The termination signal leads to on_terminated, which asks the crash record whether to load the
 * page again or to show the message; the message's button leads to the same load_game. What both
 * paths need is attached to the view itself, so it must be in place before the main loop delivers
 * either signal.
 */
#include <string>

#include "shell/gtk/app_impl.hh"
#include "shell/log.hh"
#include "shell/page_crashes.hh"

namespace quenvale::shell::gtk {
namespace {

constexpr const char* recovery_key = "quenvale-crash-recovery";
constexpr const char* page_child = "page";
constexpr const char* stopped_child = "stopped";
constexpr const char* stopped_text =
    "Trò chơi vừa dừng đột ngột hai lần liền.\nBấm “Thử lại” để chơi tiếp từ lần lưu gần nhất.";
constexpr const char* try_again_label = "Thử lại";

// Kept on the view, whose signal reaches it.
struct recovery {
  GtkStack* stack;      // holds the view, so lives as long
  GtkWidget* try_again;  // likewise
  std::string url;
  page_crashes crashes;
};

// Works only for a view that recovering_page has prepared; on another the data is null and must
// not be dereferenced.
recovery& recovery_of(gpointer view) {
  return *static_cast<recovery*>(g_object_get_data(G_OBJECT(view), recovery_key));
}

const char* reason_text(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "it crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "it went over its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "the shell ended it";
  }
  // Reached by a value outside the three cases, so the log line still reads as a sentence.
  return "for a reason the web view did not name";
}

// A fresh load of the game page, which starts from what the store holds: the
// page's state went with its process, its saves did not.
void load_game(WebKitWebView* view) {
  recovery& self = recovery_of(view);
  // The stopped message may be showing, so the page is brought back to the front and takes the
  // keyboard from the button.
  gtk_stack_set_visible_child_name(self.stack, page_child);
  gtk_widget_grab_focus(GTK_WIDGET(view));
  webkit_web_view_load_uri(view, self.url.c_str());
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
  recovery& self = recovery_of(view);
  // Asked once per ended process and the answer kept, so the log line and the action agree.
  bool reload = self.crashes.ended(page_crashes::clock::now()) == page_crashes::response::reload;
  log_problem(std::string("the page's process ended (") + reason_text(reason) + "); " +
              (reload ? "the game page is loaded again"
                      : "it ended twice within a minute, so the player is asked first"));
  if (reload) {
    load_game(view);
  } else {
    gtk_stack_set_visible_child_name(self.stack, stopped_child);
    // Return or the space bar answer it as a click does.
    gtk_widget_grab_focus(self.try_again);
  }
}

GtkWidget* stopped_message(WebKitWebView* view, GtkWidget* button) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 20);
  gtk_widget_set_halign(box, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(box, GTK_ALIGN_CENTER);
  GtkWidget* text = gtk_label_new(stopped_text);
  gtk_label_set_justify(GTK_LABEL(text), GTK_JUSTIFY_CENTER);
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  add_style(text, "label { color: #fffdf6; font-size: 15pt; }");
  gtk_widget_set_halign(button, GTK_ALIGN_CENTER);
  add_style(button, "button { font-size: 14pt; padding: 6px 28px; }");
  // Tied to the view's lifetime: the handler is disconnected when the view is finalized, so a
  // click cannot reach a freed view.
  g_signal_connect_object(button, "clicked", G_CALLBACK(+[](GtkButton*, gpointer shown) {
                            load_game(WEBKIT_WEB_VIEW(shown));
                          }),
                          view, GConnectFlags{});
  gtk_container_add(GTK_CONTAINER(box), text);
  gtk_container_add(GTK_CONTAINER(box), button);
  return box;
}

}  // namespace

GtkWidget* recovering_page(WebKitWebView* view, std::string url) {
  GtkWidget* stack = gtk_stack_new();
  GtkWidget* try_again = gtk_button_new_with_label(try_again_label);
  gtk_stack_add_named(GTK_STACK(stack), GTK_WIDGET(view), page_child);
  gtk_stack_add_named(GTK_STACK(stack), stopped_message(view, try_again), stopped_child);
  // The view owns this record and deletes it when it is finalized. The widget pointers in it hold
  // no references, and the crash record starts out fresh.
  g_object_set_data_full(G_OBJECT(view), recovery_key,
                         new recovery{GTK_STACK(stack), try_again, std::move(url), {}},
                         [](gpointer data) { delete static_cast<recovery*>(data); });
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_terminated), nullptr);
  return stack;
}

}  // namespace quenvale::shell::gtk
