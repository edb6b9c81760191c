#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quenvale::shell {

// An absolute URL as the guard and the scheme server look at it. The web view
// has already normalised what it hands over; this only takes it apart.
struct url {
  std::string scheme;               // lower-cased
  std::optional<std::string> host;  // lower-cased; absent without an authority
  std::string port;                 // empty when the authority names none
  std::string path;                 // as written, without query and fragment
  std::string text;                 // the URL with its scheme lower-cased
};

// Nothing when the text does not start with a scheme.
std::optional<url> parse_url(std::string_view text);

// "scheme://host[:port]" of an URL with a host, or an empty text.
std::string origin_of(const url& address);

}  // namespace quenvale::shell
