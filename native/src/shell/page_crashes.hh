#pragma once
// What the window does when the process behind its page ends: the game page
// is loaded again at once, unless it also ended less than a minute before;
// a page that keeps failing would otherwise reload without end, so then the
// player is asked first.
#include <chrono>
#include <optional>

namespace quenvale::shell {

class page_crashes {
public:
  using clock = std::chrono::steady_clock;
  static constexpr std::chrono::minutes too_soon{1};

  enum class response { reload, ask_player };
  response ended(clock::time_point at);

private:
  std::optional<clock::time_point> m_last;
};

}  // namespace quenvale::shell
