/*
 * Checks how the app's data and config folders are derived from the environment. Each case sets
 * HOME and the two XDG variables, builds the paths for one app id and compares both folders.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/paths.hh"
#include "support/case_names.hh"

namespace quenvale::shell {
namespace {

struct paths_case {
  const char* name;
  const char* data_home;    // nullptr: unset
  const char* config_home;  // nullptr: unset
  const char* data;
  const char* config;
};

class XdgPaths : public ::testing::TestWithParam<paths_case> {
protected:
  // Keeps unset and empty apart: nullptr removes the variable, while "" leaves it defined with no
  // text.
  static void set(const char* variable, const char* value) {
    if (value == nullptr) {
      unsetenv(variable);
    } else {
      setenv(variable, value, 1);
    }
  }
};

// The environment belongs to the whole process and is not restored, so each case sets all three
// variables itself.
TEST_P(XdgPaths, FollowTheBaseDirectoryRules) {
  set("HOME", "/home/player");
  set("XDG_DATA_HOME", GetParam().data_home);
  set("XDG_CONFIG_HOME", GetParam().config_home);
  xdg_paths paths("com.quenvale.app");
  EXPECT_EQ(paths.app_data_dir()->string(), GetParam().data);
  EXPECT_EQ(paths.app_config_dir()->string(), GetParam().config);
}

// Only an absolute value is used. Unset, empty and relative values such as "data" all fall back to
// the folders under HOME.
INSTANTIATE_TEST_SUITE_P(
    Variables, XdgPaths,
    ::testing::Values(
        paths_case{"set", "/tmp/d", "/tmp/c", "/tmp/d/com.quenvale.app", "/tmp/c/com.quenvale.app"},
        paths_case{"unset", nullptr, nullptr, "/home/player/.local/share/com.quenvale.app",
                   "/home/player/.config/com.quenvale.app"},
        paths_case{"empty", "", "", "/home/player/.local/share/com.quenvale.app",
                   "/home/player/.config/com.quenvale.app"},
        paths_case{"relative_is_ignored", "data", "conf",
                   "/home/player/.local/share/com.quenvale.app",
                   "/home/player/.config/com.quenvale.app"}),
    quenvale::testing::case_name());

}  // namespace
}  // namespace quenvale::shell
