/*
 * Builds the allow list that ties the main window's label to the plugin commands its page may
 * call, grouped by plugin name; build_context stores the list and app_info passes it to the shell.
 */
#include "app/config.hh"

namespace quenvale::config {

shell::capability main_capability() {
  return shell::capability{
      std::string(main_window_label),
      {
          {"app", {"version"}},
          {"notification",
           {"batch", "cancel", "check_permissions", "create_channel", "delete_channel",
            "get_active", "get_pending", "is_permission_granted", "list_channels", "notify",
            "permission_state", "register_action_types", "register_listener", "remove_active",
            "remove_listener", "request_permission", "show"}},
          {"sql", {"close", "execute", "load", "select"}},
      }};
}

}  // namespace quenvale::config
