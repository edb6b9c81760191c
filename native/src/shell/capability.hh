#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace quenvale::shell {

// Which plugin commands the page of one window may call; checked before any
// plugin code runs. A window with another label gets nothing.
struct capability {
  std::string window_label;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> granted;

  bool allows(std::string_view label, std::string_view plugin, std::string_view command) const;
};

}  // namespace quenvale::shell
