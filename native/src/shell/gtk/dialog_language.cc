#include <clocale>
#include <cstring>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {

void speak_the_games_language() {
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

}  // namespace quenvale::shell::gtk
