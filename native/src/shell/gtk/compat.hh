#pragma once
// The one place that knows which GTK and WebKitGTK versions the backend is
// written against, and papers over their differences.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

// Script messages with a reply (the bridge's promises) came with WebKitGTK 2.40.
#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "the shell needs WebKitGTK 2.40 or later (the webkit2gtk-4.1 API)"
#endif

namespace quenvale::shell::gtk {

// In the 4.1 API the content manager registers a handler with a reply in a
// named script world; later APIs folded this into one registration call.
inline gboolean register_reply_handler(WebKitUserContentManager* manager, const char* name,
                                       const char* world) {
  return webkit_user_content_manager_register_script_message_handler_with_reply(manager, name,
                                                                                world);
}

// A handler without a reply, in a named world. In the 4.1 API its signal
// carries a WebKitJavascriptResult; later ones pass the JSCValue itself.
using script_message = WebKitJavascriptResult;
inline gboolean register_message_handler(WebKitUserContentManager* manager, const char* name,
                                         const char* world) {
  return webkit_user_content_manager_register_script_message_handler_in_world(manager, name, world);
}
inline JSCValue* message_value(script_message* message) {
  return webkit_javascript_result_get_js_value(message);
}

}  // namespace quenvale::shell::gtk
