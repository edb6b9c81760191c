#include <array>
#include <string>
#include <vector>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

struct engine_setting {
  const char* name;
  const char* value;
};

// The page's script engine runs a full collection only once its heap has
// grown by a factor of what the last one left, a factor it takes from the
// machine's memory: a curve up to four on a large machine (the first setting
// caps it), a fixed two on a smaller one (the second). The street makes
// short-lived objects all the time and the canvases of its pictures count
// into that heap, so between two full collections the web process held
// several hundred megabytes of garbage. Let grow by a quarter, the heap holds
// a few tens of megabytes of it, for collections that come more often and,
// marking beside the page, pause it about as briefly as before.
constexpr std::array<engine_setting, 2> k_settings{{
    {"JSC_heapGrowthMaxIncrease", "0.25"},
    {"JSC_smallHeapGrowthFactor", "1.25"},
}};

// The settings the shell gave, which the programs it starts for the player
// must not inherit.
std::vector<std::string> given;

}  // namespace

void bound_page_script_heap() {
  for (const engine_setting& setting : k_settings) {
    // A value in the shell's own environment wins, so the heap can be measured under others.
    if (g_getenv(setting.name) != nullptr) continue;
    g_setenv(setting.name, setting.value, TRUE);
    given.emplace_back(setting.name);
  }
}

void drop_page_script_heap_settings(GAppLaunchContext* context) {
  for (const std::string& name : given) g_app_launch_context_unsetenv(context, name.c_str());
}

}  // namespace quenvale::shell::gtk
