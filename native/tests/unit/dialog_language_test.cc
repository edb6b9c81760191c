#include <gtest/gtest.h>

#include <libintl.h>

#include <optional>
#include <string>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

// The save dialog's labels are GTK's own, from its catalogue: they come in
// Vietnamese even where the system's locale is the plain C one.
TEST(DialogLanguage, GtksLabelsComeInVietnameseUnderTheCLocale) {
  g_setenv("LC_ALL", "C", TRUE);
  g_unsetenv("LANGUAGE");
  speak_the_games_language();
  bind_textdomain_codeset("gtk30", "UTF-8");  // as GTK does when it starts
  EXPECT_STREQ(g_dgettext("gtk30", "_Cancel"), "_Thôi");
  EXPECT_STREQ(g_dgettext("gtk30", "_Save"), "_Lưu");
  EXPECT_STREQ(g_dgettext("gtk30", "Other Locations"), "Vị trí khác");
}

std::optional<std::string> launched_language() {
  owned<GAppLaunchContext> context = players_launch_context();
  gchar** environment = g_app_launch_context_get_environment(context.get());
  const char* value = g_environ_getenv(environment, "LANGUAGE");
  std::optional<std::string> found = value ? std::optional<std::string>(value) : std::nullopt;
  g_strfreev(environment);
  return found;
}

// A link opens in the player's browser, which must not take the game's
// language from the shell's environment.
TEST(DialogLanguage, ProgramsStartedForThePlayerKeepThePlayersLanguage) {
  for (const std::optional<std::string>& session : {std::optional<std::string>("en_GB:en"), std::optional<std::string>()}) {
    if (session) {
      g_setenv("LANGUAGE", session->c_str(), TRUE);
    } else {
      g_unsetenv("LANGUAGE");
    }
    speak_the_games_language();
    EXPECT_STREQ(g_getenv("LANGUAGE"), "vi");
    EXPECT_EQ(launched_language(), session);
  }
}

}  // namespace
}  // namespace quenvale::shell::gtk
