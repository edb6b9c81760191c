#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

struct scheme_entry {
  ui_thread* ui;
  scheme_handler handler;
};

void finish(WebKitURISchemeRequest* request, scheme_response response) {
  auto* bytes = g_bytes_new(response.body.data(), response.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* reply =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(reply, response.status, nullptr);
  webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "content-type", response.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* entry = static_cast<scheme_entry*>(data);
  g_object_ref(request);
  ui_thread* ui = entry->ui;
  entry->handler(scheme_request{webkit_uri_scheme_request_get_uri(request)},
                 [request, ui](scheme_response response) {
                   run_on_ui(*ui, [request, response = std::move(response)]() mutable {
                     finish(request, std::move(response));
                     g_object_unref(request);
                   });
                 });
}

}  // namespace

void register_scheme(WebKitWebContext* context, const std::string& scheme, ui_thread& ui,
                     scheme_handler handler) {
  webkit_web_context_register_uri_scheme(
      context, scheme.c_str(), on_request, new scheme_entry{&ui, std::move(handler)},
      [](gpointer data) { delete static_cast<scheme_entry*>(data); });
  // Secure makes its pages a secure context (Web Crypto, storage, workers).
  // It is deliberately not registered as local: WebKit then treats every
  // document of the scheme like a file of its own origin, and the page's own
  // fetches, module scripts and workers are refused.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quenvale::shell::gtk
