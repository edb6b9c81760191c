#pragma once
// One HTTPS transfer through libcurl, on the calling thread: a new client per
// call (no connection, cookie or cache shared), TLS checked against the
// system's certificate store, https alone for the first URL and every
// redirect, at most `max_redirects` of them followed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/result.hh"

namespace quenvale::net {

struct transfer_limits {
  std::chrono::milliseconds connect{30'000};
  std::optional<std::chrono::milliseconds> total;
  // A transfer that moves fewer than `stall_bytes_per_second` for this long
  // is aborted.
  std::optional<std::chrono::seconds> stall_window;
  long stall_bytes_per_second = 1024;
  // Body bytes kept; the rest is dropped without an error of its own.
  std::size_t max_body = 0;
  long max_redirects = 5;
  // A stop request aborts the transfer within about a second, also while
  // the server sends nothing.
  std::stop_token stop;
};

// The error of a transfer that a stop request aborted.
inline constexpr const char* transfer_stopped_text = "the transfer was stopped: the shell is closing";

// Which addresses a transfer may request, checked for the first URL and
// again before each redirect's request is sent.
struct url_rule {
  std::function<bool(std::string_view url)> allows;
  std::string refusal;  // the transfer's error when an address is refused
};

// Any https address.
url_rule any_https();

struct header_field {
  std::string name;
  std::string value;
};

struct http_request {
  std::string method = "GET";  // GET, POST, PUT or DELETE
  std::string url;
  // Sent as given, after the client's own; an empty value is sent empty.
  std::vector<header_field> headers;
  // Sent with its Content-Length when set; a GET never sends one. The client
  // adds no Content-Type and no "Expect: 100-continue" of its own.
  std::optional<std::string> body;
  bool offer_gzip = false;            // "Accept-Encoding: gzip", decoded on arrival
  bool fail_on_error_status = false;  // a final status of 400 or more is an error
};

struct http_response {
  std::uint16_t status = 0;
  std::vector<header_field> headers;  // the final response's lines, in order, raw
  std::string body;                   // at most `max_body` bytes
};

// The transfer's error texts are the client's own ("Operation timed out
// after ...", "SSL certificate problem: ..."), or the rule's refusal.
result<http_response> perform(const http_request& request, transfer_limits limits,
                              const url_rule& rule);

}  // namespace quenvale::net
