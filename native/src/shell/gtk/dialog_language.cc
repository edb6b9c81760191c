#include <clocale>
#include <cstring>
#include <optional>
#include <string>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

// LANGUAGE as the player's session set it, before the shell made it the game's.
std::optional<std::string> players_language;

}  // namespace

void speak_the_games_language() {
  const char* before = g_getenv("LANGUAGE");
  players_language = before ? std::optional<std::string>(before) : std::nullopt;
  // gettext takes the language list from LANGUAGE before the locale's own
  // language, but reads it only under a locale other than "C".
  g_setenv("LANGUAGE", "vi", TRUE);
  std::setlocale(LC_ALL, "");
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0) {
    // Built into the C library, so present wherever the shell runs.
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  // GTK would set every category from the environment again.
  gtk_disable_setlocale();
}

owned<GAppLaunchContext> players_launch_context() {
  GdkDisplay* display = gdk_display_get_default();
  owned<GAppLaunchContext> context(display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display))
                                           : g_app_launch_context_new());
  if (players_language) {
    g_app_launch_context_setenv(context.get(), "LANGUAGE", players_language->c_str());
  } else {
    g_app_launch_context_unsetenv(context.get(), "LANGUAGE");
  }
  drop_page_script_heap_settings(context.get());
  return context;
}

}  // namespace quenvale::shell::gtk
