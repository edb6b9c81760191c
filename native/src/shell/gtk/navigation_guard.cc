#include <string>

#include "shell/gtk/app_impl.hh"
#include "shell/link_clicks.hh"

namespace quenvale::shell::gtk {
namespace {

// The relay's report of a link the user clicked in the top frame.
constexpr const char* link_click_handler = "quenvaleLinkClick";

constexpr const char* guard_key = "quenvale-navigation-guard";

// Kept on the view, whose signals reach it.
struct guard {
  navigation_handler allow;
  link_clicks clicks;
};

guard& guard_of(gpointer view) { return *static_cast<guard*>(g_object_get_data(G_OBJECT(view), guard_key)); }

void on_link_click(WebKitUserContentManager*, script_message* message, gpointer view) {
  JSCValue* value = message_value(message);
  if (!jsc_value_is_string(value)) return;
  owned_text address(jsc_value_to_string(value));
  guard_of(view).clicks.clicked(address.get(), link_clicks::clock::now());
}

gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  guard& self = guard_of(view);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  std::string address = uri != nullptr ? uri : "";
  auto target = parse_url(address);
  bool allowed = false;
  if (target && self.allow) {
    allowed = self.allow(navigation{std::move(*target),
                                     webkit_navigation_action_is_user_gesture(action) != FALSE,
                                     self.clicks.take(address, link_clicks::clock::now())});
  }
  // The shell keeps one window: a page's request for another one is only
  // shown to the guard, which may hand it to the system.
  if (allowed && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

}  // namespace

void attach_navigation_guard(WebKitWebView* view, navigation_handler allow) {
  g_object_set_data_full(G_OBJECT(view), guard_key, new guard{std::move(allow), {}},
                         [](gpointer data) { delete static_cast<guard*>(data); });
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  register_message_handler(manager, link_click_handler, bridge_world);
  std::string signal = std::string("script-message-received::") + link_click_handler;
  // Cut when the view goes, with the guard it reaches.
  g_signal_connect_object(manager, signal.c_str(), G_CALLBACK(on_link_click), view,
                          GConnectFlags{});
}

}  // namespace quenvale::shell::gtk
