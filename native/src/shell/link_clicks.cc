/*
 * Remembers recent link clicks, oldest first, and lets each one vouch for a single navigation.
 */
#include "shell/link_clicks.hh"

#include <algorithm>

namespace quenvale::shell {

void link_clicks::clicked(std::string address, clock::time_point at) {
  m_clicks.emplace_back(std::move(address), at);
  if (m_clicks.size() > kept) m_clicks.pop_front();
}

bool link_clicks::take(const std::string& address, clock::time_point now) {
  // Expired clicks go first; one exactly `lifetime` old still counts. Two clicks on one address
  // allow two takes.
  std::erase_if(m_clicks, [now](const auto& click) { return now - click.second > lifetime; });
  auto found = std::find_if(m_clicks.begin(), m_clicks.end(), [&address, now](const auto& click) {
    return click.first == address && click.second <= now;
  });
  if (found == m_clicks.end()) return false;
  m_clicks.erase(found);
  return true;
}

}  // namespace quenvale::shell
