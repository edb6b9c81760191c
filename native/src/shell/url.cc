/*
 * Takes an URL text apart and joins scheme, host and port back into an origin. parse_url() finds
 * the scheme, hands what lies between "//" and the path to split_authority(), and keeps the rest
 * up to a query or fragment as the path. Nothing is percent-decoded.
 */
#include "shell/url.hh"

#include <algorithm>
#include <cctype>

namespace quenvale::shell {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // tolower() is undefined for negative values, which a plain char above 0x7F may be; hence the
  // unsigned parameter.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool is_scheme_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Schemes whose authority may also end at a backslash, as browsers parse them.
bool is_special(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
         scheme == "ftp" || scheme == "file";
}

void split_authority(std::string_view authority, url& out) {
  // The last '@' ends the user information: "a@b@host" leaves "host".
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::size_t host_end = authority.size();
  // A bracketed host has colons of its own, so the port is sought after ']': "[::1]:80" gives
  // "[::1]" and "80".
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    host_end = close == std::string_view::npos ? authority.size() : close + 1;
  } else {
    host_end = std::min(authority.find(':'), authority.size());
  }
  out.host = lower(authority.substr(0, host_end));
  if (host_end < authority.size() && authority[host_end] == ':') {
    out.port = std::string(authority.substr(host_end + 1));
  }
}

}  // namespace

std::optional<url> parse_url(std::string_view text) {
  auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(text.front())) ||
      !std::all_of(text.begin(), text.begin() + colon, is_scheme_char)) {
    return std::nullopt;
  }
  url out;
  out.scheme = lower(text.substr(0, colon));
  out.text = out.scheme + std::string(text.substr(colon));

  std::string_view rest = text.substr(colon + 1);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    std::string_view ends = is_special(out.scheme) ? "/?#\\" : "/?#";
    auto end = std::min(rest.find_first_of(ends), rest.size());
    split_authority(rest.substr(0, end), out);
    rest.remove_prefix(end);
  }
  out.path = std::string(rest.substr(0, std::min(rest.find_first_of("?#"), rest.size())));
  return out;
}

std::string origin_of(const url& address) {
  if (!address.host) return {};
  std::string origin = address.scheme + "://" + *address.host;
  if (!address.port.empty()) origin += ":" + address.port;
  return origin;
}

}  // namespace quenvale::shell
