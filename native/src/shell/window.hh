#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "shell/url.hh"

namespace quenvale::shell {

struct rgba {
  std::uint8_t red, green, blue, alpha;
};

struct logical_size {
  int width, height;
};

// A navigation of one of the window's frames (or a request for a new
// window), as far as the web view lets the shell know it. The web view does
// not say which frame navigates; what the shell does know is whether the
// user clicked a link to this address in the game's top frame, which its own
// script there reports.
struct navigation {
  url target;
  bool user_gesture = false;          // started while the user's input was handled
  bool clicked_in_top_frame = false;  // the user clicked a link to `target` there
};

// Answers whether a navigation may proceed; a request for a new window never
// does, whatever it answers.
using navigation_handler = std::function<bool(const navigation& request)>;

struct window_options {
  std::string label;
  std::string url;
  std::string title;
  rgba background;  // of the window and of the web view
  logical_size inner_size;
  logical_size min_inner_size;
  navigation_handler on_navigation;
};

}  // namespace quenvale::shell
