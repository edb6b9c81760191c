#include "app/navigation.hh"

#include <algorithm>
#include <array>

#include "app/config.hh"
#include "assets/text_decoding.hh"
#include "shell/log.hh"

namespace quenvale {
namespace {

// Compared byte for byte, case and all.
constexpr std::array<std::string_view, 7> link_prefixes{"https://", "http://", "mailto:", "tel:",
                                                        "sms:",     "fb://",   "zalo://"};
// Long enough to tell the address in a log line, short enough that a page
// cannot fill the log with one.
constexpr std::size_t logged_address_bytes = 200;

bool has_game_origin(const shell::url& address) {
  return shell::origin_of(address) == config::app_origin;
}

// Blanks and control characters of any kind: a system handler would read a
// link holding them differently from what the page showed.
bool is_blank_or_control(char32_t point) {
  return point <= 0x20 || (point >= 0x7F && point <= 0xA0) || point == 0x1680 ||
         (point >= 0x2000 && point <= 0x200B) || point == 0x2028 || point == 0x2029 ||
         point == 0x202F || point == 0x205F || point == 0x3000 || point == 0xFEFF;
}

bool is_clean_text(std::string_view text) {
  auto points = utf8_code_points(text);
  return points && std::none_of(points->begin(), points->end(), is_blank_or_control);
}

}  // namespace

bool is_internal_url(const shell::url& address) {
  if (address.scheme == "about") return address.path == "blank" || address.path == "srcdoc";
  if (address.scheme == "blob") {
    auto inner = shell::parse_url(address.path);
    return inner && has_game_origin(*inner);
  }
  return has_game_origin(address);
}

navigation_verdict decide_navigation(const shell::navigation& request) {
  if (is_internal_url(request.target)) return navigation_verdict::proceed;
  return request.user_gesture && request.clicked_in_top_frame ? navigation_verdict::open_outside
                                                              : navigation_verdict::refuse;
}

bool on_main_navigation(shell::opener& opener, const shell::navigation& request) {
  switch (decide_navigation(request)) {
    case navigation_verdict::proceed:
      return true;
    case navigation_verdict::open_outside:
      (void)open_link(opener, request.target.text);
      return false;
    case navigation_verdict::refuse:
      shell::log_problem("a frame's navigation to " +
                         request.target.text.substr(0, logged_address_bytes) +
                         " is refused: outside addresses open only from a click on their link "
                         "in the game's page");
      return false;
  }
  return false;
}

status open_link(shell::opener& opener, const std::string& address) {
  bool allowed = false;
  for (auto prefix : link_prefixes) allowed = allowed || address.starts_with(prefix);
  if (!allowed || address.size() > max_link_bytes || !is_clean_text(address)) {
    return make_error(refused_link_text);
  }
  return opener.open_url(address);
}

}  // namespace quenvale
