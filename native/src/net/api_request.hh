#pragma once
// The signed request to the maker's host: the blocking transfer and its
// parts. The request's method and URL are already checked (api_fetch.hh).
#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/http_client.hh"
#include "net/maker_site.hh"
#include "shell/json.hh"
#include "shell/result.hh"

namespace quenvale::net {

inline constexpr std::chrono::milliseconds api_time_limit{20'000};
inline constexpr std::size_t api_body_limit = 16 * 1024 * 1024;

struct api_request {
  std::string method;  // GET, PUT, POST or DELETE
  std::string url;     // "https://<host>/..."
  std::vector<header_field> headers;
  std::optional<std::string> body;
  std::string version;  // the page's build id
};

struct api_response {
  std::uint16_t status = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// "https://<host>/": what every request URL and redirect must begin with.
std::string api_prefix(const maker_site& site);

// Sends `request` with the signature headers added; an HTTP error status is
// an ordinary response. Blocks: runs on the run time's pool.
// `stop` aborts it (the application is ending).
result<api_response> send_api_request(const maker_site& site, const api_request& request,
                                      std::stop_token stop = {});

// HMAC-SHA-256 under `key` of ts, method, path and the body's SHA-256 (all
// hexadecimal in lower case), joined by line feeds.
std::string sign_request(std::string_view key, std::string_view ts, std::string_view method,
                         std::string_view path, std::string_view body);

// Milliseconds since the Unix epoch in decimal; "0" before it.
std::string request_timestamp(std::chrono::system_clock::time_point now);

// One pair per response header line, in order: the name in lower case with
// the first value the response has under that name. Names whose first value
// is not text (UTF-8 without control characters other than tab) are left out.
std::vector<std::pair<std::string, std::string>> collect_response_headers(
    const std::vector<header_field>& lines);

// {"status":..,"headers":[[name,value],..],"body":".."}
json api_response_json(const api_response& response);

}  // namespace quenvale::net
