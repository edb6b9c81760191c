#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

std::optional<std::string> launched(const char* name) {
  owned<GAppLaunchContext> context = players_launch_context();
  gchar** environment = g_app_launch_context_get_environment(context.get());
  const char* value = g_environ_getenv(environment, name);
  std::optional<std::string> found = value ? std::optional<std::string>(value) : std::nullopt;
  g_strfreev(environment);
  return found;
}

// The web process takes the engine's settings from the shell's environment;
// one set there by hand is kept, and the player's browser gets none of the
// shell's own.
TEST(ScriptHeap, TheWebProcessInheritsTheSettingsAndThePlayersProgramsDoNot) {
  g_unsetenv("JSC_heapGrowthMaxIncrease");
  g_setenv("JSC_smallHeapGrowthFactor", "1.8", TRUE);
  bound_page_script_heap();
  EXPECT_STREQ(g_getenv("JSC_heapGrowthMaxIncrease"), "0.25");
  EXPECT_STREQ(g_getenv("JSC_smallHeapGrowthFactor"), "1.8");
  EXPECT_EQ(launched("JSC_heapGrowthMaxIncrease"), std::nullopt);
  EXPECT_EQ(launched("JSC_smallHeapGrowthFactor"), "1.8");
}

}  // namespace
}  // namespace quenvale::shell::gtk
