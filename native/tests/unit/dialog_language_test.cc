#include <gtest/gtest.h>

#include <libintl.h>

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

}  // namespace
}  // namespace quenvale::shell::gtk
