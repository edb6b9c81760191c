/*
 * Decides which addresses the window loads itself and which go to the opener. A main navigation to
 * an address that is not internal is turned down and passed to open_link, which also serves the
 * page's own command, so one prefix list and one length limit govern both routes.
 */
#include "lib/navigation.hh"

#include <array>
#include <string_view>

namespace quenvale {
namespace {

constexpr std::array<std::string_view, 4> internal_schemes{"qnvl", "data", "blob", "about"};
constexpr std::array<std::string_view, 2> internal_hosts{"localhost", "qnvl.localhost"};
// Compared byte for byte, case and all.
constexpr std::array<std::string_view, 7> link_prefixes{"https://", "http://", "mailto:", "tel:",
                                                        "sms:",     "fb://",   "zalo://"};

template <std::size_t n>
bool contains(const std::array<std::string_view, n>& list, std::string_view item) {
  for (auto entry : list) {
    if (entry == item) return true;
  }
  return false;
}

}  // namespace

bool is_internal_url(const shell::url& address) {
  return contains(internal_schemes, address.scheme) ||
         (address.host && contains(internal_hosts, *address.host));
}

bool on_main_navigation(shell::opener& opener, const shell::url& address) {
  if (is_internal_url(address)) return true;
  (void)open_link(opener, address.text);
  // False whether or not the link opened: a navigation has no reply to carry the error.
  return false;
}

status open_link(shell::opener& opener, const std::string& address) {
  bool allowed = false;
  for (auto prefix : link_prefixes) allowed = allowed || address.starts_with(prefix);
  // An address of exactly max_link_bytes still passes. Both refusals give the same text, and the
  // opener is not called.
  if (!allowed || address.size() > max_link_bytes) return make_error(refused_link_text);
  return opener.open_url(address);
}

}  // namespace quenvale
