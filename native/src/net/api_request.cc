/*
 * Builds, signs and performs one request, then turns the answer into JSON for the page.
 * send_api_request drops the reserved headers the page sent, adds its own three, hands the result
 * to perform with a rule that keeps redirects on the host, and checks that the body is UTF-8. The
 * timestamp is taken once, so that its header and the signature agree. The URL must already be
 * known to begin with api_prefix.
 */
#include "net/api_request.hh"

#include <algorithm>

#include "net/digest.hh"
#include "net/text.hh"
#include "ota/bundle_state.hh"

namespace quenvale::net {
namespace {

constexpr std::size_t version_scalars = 60;

// The page never supplies the signature headers, nor those the client owns.
bool dropped(std::string_view name) {
  // Lower case first, so "X-Qnvl-Sig" is dropped as well. A dropped header is left out without an
  // error.
  std::string lower = lower_ascii(name);
  return lower.starts_with("x-qnvl-") || lower == "content-length" || lower == "origin" ||
         lower == "host";
}

bool is_text(std::string_view value) {
  if (first_invalid_utf8(value)) return false;
  // As unsigned char the bytes of multi-byte characters are 0x80 and above; as signed char they
  // would be negative and count as below 0x20.
  return std::none_of(value.begin(), value.end(),
                      [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; });
}

// Redirects are followed only within the host, so the signature headers
// never reach another host or travel over plain http.
url_rule within_site(const maker_site& site) {
  std::string prefix = api_prefix(site);
  return {[prefix](std::string_view url) { return url.starts_with(prefix); },
          "không theo chuyển hướng ra khỏi " + prefix};
}

}  // namespace

std::string api_prefix(const maker_site& site) { return "https://" + site.host + "/"; }

std::string request_timestamp(std::chrono::system_clock::time_point now) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return ms < 0 ? "0" : std::to_string(ms);
}

std::string sign_request(std::string_view key, std::string_view ts, std::string_view method,
                         std::string_view path, std::string_view body) {
  std::string message;
  // For ts 1500, GET and "/a" the message is "1500", "GET", "/a" and the body's digest, with a
  // line feed after each of the first three and none at the end.
  message.append(ts).append("\n").append(method).append("\n").append(path).append("\n");
  message += sha256_hex(body);
  return hmac_sha256_hex(key, message);
}

std::vector<std::pair<std::string, std::string>> collect_response_headers(
    const std::vector<header_field>& lines) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& line : lines) {
    std::string name = lower_ascii(line.name);
    // The search cannot fail, as it meets the line itself at the latest. The lines "A: 1" and "a:
    // 2" give the pair ("a", "1") twice.
    auto first = std::find_if(lines.begin(), lines.end(), [&name](const header_field& other) {
      return lower_ascii(other.name) == name;
    });
    if (is_text(first->value)) pairs.emplace_back(std::move(name), first->value);
  }
  return pairs;
}

json api_response_json(const api_response& response) {
  json headers = json::array();
  for (const auto& [name, value] : response.headers) headers.push_back(json::array({name, value}));
  return json{
      {"status", response.status}, {"headers", std::move(headers)}, {"body", response.body}};
}

result<api_response> send_api_request(const maker_site& site, const api_request& request,
                                      std::stop_token stop) {
  std::string path = request.url.substr(api_prefix(site).size() - 1);
  std::string ts = request_timestamp(std::chrono::system_clock::now());
  std::string body = request.body.value_or("");

  http_request outgoing;
  outgoing.method = request.method;
  outgoing.url = request.url;
  outgoing.offer_gzip = true;
  // Filtered before the client's own headers are added, so the page's values cannot stand beside
  // them.
  for (const auto& field : request.headers) {
    if (!dropped(field.name)) outgoing.headers.push_back(field);
  }
  outgoing.headers.push_back(
      {"x-qnvl-app", "windows/" + std::to_string(ota::core_level) + "/" +
                         std::string(first_scalars(request.version, version_scalars))});
  outgoing.headers.push_back({"x-qnvl-ts", ts});
  outgoing.headers.push_back(
      {"x-qnvl-sig", sign_request(site.signing_key, ts, request.method, path, body)});
  // A GET carries no body, though its signature covers the body text.
  if (request.method != "GET") outgoing.body = std::move(body);

  transfer_limits limits;
  // The two limits end differently: running out of time is an error, while a body past the cap is
  // cut and still answered.
  limits.total = api_time_limit;
  limits.max_body = api_body_limit;
  limits.stop = std::move(stop);
  auto answer = perform(outgoing, limits, within_site(site));
  if (!answer) return error{answer.error_text()};
  // The body becomes a JSON string, which has to be UTF-8.
  if (auto bad = first_invalid_utf8(answer->body)) {
    return make_error("response body is not valid UTF-8 at byte " + std::to_string(*bad));
  }
  return api_response{answer->status, collect_response_headers(answer->headers),
                      std::move(answer->body)};
}

}  // namespace quenvale::net
