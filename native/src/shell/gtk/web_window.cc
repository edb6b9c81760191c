#include <cstdio>
#include <string>

#include "shell/gtk/app_impl.hh"
#include "shell/gtk/bridge_scripts.hh"

namespace quenvale::shell::gtk {
namespace {

constexpr const char* bridge_world = "quenvale-bridge";
constexpr const char* bridge_handler = "quenvale";

GdkRGBA to_gdk(rgba colour) {
  return GdkRGBA{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                 colour.alpha / 255.0};
}

void paint_background(GtkWidget* window, rgba colour) {
  char css[96];
  std::snprintf(css, sizeof css, "window { background-color: rgba(%d,%d,%d,%.3f); }",
                colour.red, colour.green, colour.blue, colour.alpha / 255.0);
  owned<GtkCssProvider> provider(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), css, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window),
                                 GTK_STYLE_PROVIDER(provider.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// Holds the web view's reply handle until the answer comes back. It is let go
// on the UI thread only, even when the last owner is a worker.
struct pending_reply {
  WebKitScriptMessageReply* handle;
  JSCContext* context;

  pending_reply(WebKitScriptMessageReply* reply, JSCContext* js)
      : handle(webkit_script_message_reply_ref(reply)),
        context(JSC_CONTEXT(g_object_ref(js))) {}

  ~pending_reply() {
    if (handle == nullptr) return;
    struct refs {
      WebKitScriptMessageReply* handle;
      JSCContext* context;
    };
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          auto* held = static_cast<refs*>(data);
          webkit_script_message_reply_return_error_message(held->handle, "the shell is closing");
          webkit_script_message_reply_unref(held->handle);
          g_object_unref(held->context);
          return G_SOURCE_REMOVE;
        },
        new refs{handle, context}, [](gpointer data) { delete static_cast<refs*>(data); });
  }

  void answer(const std::string& text) {
    owned<JSCValue> value(jsc_value_new_string(context, text.c_str()));
    webkit_script_message_reply_return_value(handle, value.get());
    webkit_script_message_reply_unref(handle);
    g_object_unref(context);
    handle = nullptr;
  }
};

struct bridge_host {
  WebKitWebView* view;
  std::string label;
  bridge* calls;
};

gboolean on_script_message(WebKitUserContentManager*, JSCValue* message,
                           WebKitScriptMessageReply* reply, gpointer data) {
  auto* host = static_cast<bridge_host*>(data);
  owned_text text(jsc_value_is_string(message) ? jsc_value_to_string(message) : nullptr);
  // The relay runs only in the top frame, so a message comes from the main
  // frame; its page is whatever the view shows now.
  const char* page = webkit_web_view_get_uri(host->view);
  caller from{host->label, true, page != nullptr ? page : ""};
  auto held = std::make_shared<pending_reply>(reply, jsc_value_get_context(message));
  host->calls->receive(from, text ? text.get() : "",
                       [held](const std::string& reply_text) { held->answer(reply_text); });
  return TRUE;
}

WebKitUserScript* top_frame_script(std::string_view source, const char* world,
                                   const std::string& origin) {
  std::string pattern = origin + "/*";
  const char* allow[] = {pattern.c_str(), nullptr};
  std::string text(source);
  return world == nullptr
             ? webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr)
             : webkit_user_script_new_for_world(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                                allow, nullptr);
}

struct navigation_guard {
  navigation_handler allow;
};

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto* guard = static_cast<navigation_guard*>(data);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  auto target = parse_url(uri != nullptr ? uri : "");
  bool allowed = target && guard->allow && guard->allow(*target);
  // The shell keeps one window: a page's request for another one is only
  // shown to the guard, which may hand it to the system.
  if (allowed && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

// Adds the page's bridge object to every page of `origin` shown in `view`.
void attach_bridge(WebKitWebView* view, const std::string& window_label, const std::string& origin,
                   bridge& calls) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  auto* host = new bridge_host{view, window_label, &calls};
  std::string signal = std::string("script-message-with-reply-received::") + bridge_handler;
  g_signal_connect_data(manager, signal.c_str(), G_CALLBACK(on_script_message), host,
                        [](gpointer data, GClosure*) { delete static_cast<bridge_host*>(data); },
                        GConnectFlags{});
  register_reply_handler(manager, bridge_handler, bridge_world);
  webkit_user_content_manager_add_script(manager,
                                         top_frame_script(bridge_page_script(), nullptr, origin));
  webkit_user_content_manager_add_script(
      manager, top_frame_script(bridge_relay_script(), bridge_world, origin));
}

}  // namespace

GtkWidget* build_window(WebKitWebContext* context, const window_options& options,
                        const app_info& info, bridge& calls) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), options.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), options.inner_size.width,
                              options.inner_size.height);
  paint_background(window, options.background);

  owned<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", manager.get(), nullptr));
  GdkRGBA background = to_gdk(options.background);
  webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view), &background);
  // The web view's own minimum becomes the window's, which the window system
  // then refuses to go below.
  gtk_widget_set_size_request(view, options.min_inner_size.width, options.min_inner_size.height);

  attach_bridge(WEBKIT_WEB_VIEW(view), options.label, info.trusted_origin, calls);
  g_signal_connect_data(view, "decide-policy", G_CALLBACK(on_decide_policy),
                        new navigation_guard{options.on_navigation},
                        [](gpointer data, GClosure*) { delete static_cast<navigation_guard*>(data); },
                        GConnectFlags{});

  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), options.url.c_str());
  return window;
}

}  // namespace quenvale::shell::gtk
