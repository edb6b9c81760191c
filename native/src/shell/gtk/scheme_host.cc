#include "shell/gtk/app_impl.hh"
#include "shell/gtk/owned.hh"

namespace quenvale::shell::gtk {
namespace {

struct scheme_entry {
  ui_thread* ui;
  scheme_handler handler;
};

// One request of the web view while its answer is being made, perhaps on
// another thread. WebKit's objects are touched on the UI thread only; a
// request whose answer never comes (the server's work dropped as the
// application ends) is failed there when the last holder lets go.
class pending_request {
public:
  pending_request(WebKitURISchemeRequest* request, ui_thread& ui)
      : m_request(take_ref(request)), m_ui(ui) {}
  pending_request(const pending_request&) = delete;
  pending_request& operator=(const pending_request&) = delete;

  ~pending_request() {
    if (!m_request) return;
    m_ui.post([request = m_request.release()] {
      owned<WebKitURISchemeRequest> held(request);
      owned_error failure(
          g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "the shell is closing"));
      webkit_uri_scheme_request_finish_error(held.get(), failure.get());
    });
  }

  // On the UI thread, once.
  owned<WebKitURISchemeRequest> take() { return std::move(m_request); }

private:
  owned<WebKitURISchemeRequest> m_request;
  ui_thread& m_ui;
};

void finish(WebKitURISchemeRequest* request, const scheme_response& response) {
  // The toolkit's buffer keeps the response's bytes alive instead of a copy.
  using keeper = std::shared_ptr<const std::vector<std::uint8_t>>;
  owned_bytes bytes(g_bytes_new_with_free_func(
      response.body.data(), response.body.size(),
      [](gpointer kept) { delete static_cast<keeper*>(kept); },
      new keeper(response.body.owner())));
  owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  owned<WebKitURISchemeResponse> reply(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(response.body.size())));
  webkit_uri_scheme_response_set_status(reply.get(), response.status, nullptr);
  webkit_uri_scheme_response_set_content_type(reply.get(), response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "content-type", response.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(reply.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, reply.get());
}

// The web view sends no fetch metadata for the scheme; what tells a frame's
// document from a file its page asked for is the Accept header it sends for
// documents alone.
bool asks_for_document(WebKitURISchemeRequest* request) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* accept = headers != nullptr ? soup_message_headers_get_one(headers, "Accept") : nullptr;
  return accept != nullptr && std::string_view(accept).starts_with("text/html");
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* entry = static_cast<scheme_entry*>(data);
  ui_thread* ui = entry->ui;
  auto pending = std::make_shared<pending_request>(request, *ui);
  entry->handler(scheme_request{webkit_uri_scheme_request_get_uri(request), asks_for_document(request)},
                 [pending, ui](scheme_response response) {
                   run_on_ui(*ui, [pending, response = std::move(response)] {
                     if (auto held = pending->take()) finish(held.get(), response);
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
