#pragma once
// The links the user clicked in the game's top frame, as the shell's own
// script there reports them. Each click is good for one navigation to its
// address, shortly after: the navigation it causes is decided within
// milliseconds, and a click the page handled itself is soon forgotten.
#include <chrono>
#include <deque>
#include <string>
#include <utility>

namespace quenvale::shell {

class link_clicks {
public:
  using clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds lifetime{2};
  // Only the newest few are kept: a page cannot grow the list.
  static constexpr std::size_t kept = 8;

  void clicked(std::string address, clock::time_point at);
  // True, once, for a click on `address` reported at most `lifetime` ago.
  bool take(const std::string& address, clock::time_point now);

private:
  std::deque<std::pair<std::string, clock::time_point>> m_clicks;
};

}  // namespace quenvale::shell
