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

// Answers whether a navigation (or a request for a new window) may proceed.
using navigation_handler = std::function<bool(const url& target)>;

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
