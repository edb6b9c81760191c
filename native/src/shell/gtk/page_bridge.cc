/*
 * Connects the page's script to the shell's bridge. A page script runs in the page's own world and
 * a relay in a separate one, for which the message handler is registered. Each message becomes a
 * call on the bridge together with a shared reply holder, and the bridge's callback sends the text
 * back through it. If the callback is dropped unused, the holder's destructor answers with an
 * error instead.
 */
#include <string>

#include "shell/gtk/app_impl.hh"
#include "shell/gtk/bridge_scripts.hh"

namespace quenvale::shell::gtk {
namespace {

constexpr const char* bridge_handler = "quenvale";

struct user_script_unref {
  void operator()(WebKitUserScript* script) const { webkit_user_script_unref(script); }
};
using owned_user_script = std::unique_ptr<WebKitUserScript, user_script_unref>;

// Holds the web view's reply handle until the answer comes back. It is let go
// on the UI thread only, even when the last owner is a worker.
struct pending_reply {
  WebKitScriptMessageReply* handle;
  JSCContext* context;

  pending_reply(WebKitScriptMessageReply* reply, JSCContext* js)
      : handle(webkit_script_message_reply_ref(reply)),
        context(JSC_CONTEXT(g_object_ref(js))) {}

  ~pending_reply() {
    // answer() clears the handle, so an answered reply is neither answered nor released a second
    // time here.
    if (handle == nullptr) return;
    struct refs {
      WebKitScriptMessageReply* handle;
      JSCContext* context;
    };
    // The last owner may be on a worker thread, so both references move into an idle callback on
    // the main loop, which fails the reply and then releases them.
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

  // Works at most once, since it gives up both references, and calls WebKit directly without
  // changing threads as the destructor does.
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
  // A message that is not a string goes on as empty text, so the bridge still gets the call and
  // the page still gets a reply.
  host->calls->receive(from, text ? text.get() : "",
                       [held](const std::string& reply_text) { held->answer(reply_text); });
  // TRUE tells WebKit that the reply is taken care of, even if it comes later.
  return TRUE;
}

owned_user_script top_frame_script(std::string_view source, const char* world,
                                   const std::string& origin) {
  std::string pattern = origin + "/*";
  const char* allow[] = {pattern.c_str(), nullptr};
  std::string text(source);
  return owned_user_script(
      world == nullptr
          ? webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr)
          : webkit_user_script_new_for_world(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                             allow, nullptr));
}

}  // namespace

void attach_bridge(WebKitWebView* view, const std::string& window_label, const std::string& origin,
                   bridge& calls) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  // Freed by the signal's closure when the handler goes; `calls` is only borrowed and must outlive
  // it.
  auto* host = new bridge_host{view, window_label, &calls};
  std::string signal = std::string("script-message-with-reply-received::") + bridge_handler;
  g_signal_connect_data(manager, signal.c_str(), G_CALLBACK(on_script_message), host,
                        [](gpointer data, GClosure*) { delete static_cast<bridge_host*>(data); },
                        GConnectFlags{});
  // Registered after the signal is connected, so no message can arrive without a listener.
  register_reply_handler(manager, bridge_handler, bridge_world);
  webkit_user_content_manager_add_script(
      manager, top_frame_script(bridge_page_script(), nullptr, origin).get());
  webkit_user_content_manager_add_script(
      manager, top_frame_script(bridge_relay_script(), bridge_world, origin).get());
}

}  // namespace quenvale::shell::gtk
