/*
 * Decides by the gap to the previous end alone; exactly one minute apart reloads.
 */
#include "shell/page_crashes.hh"

namespace quenvale::shell {

page_crashes::response page_crashes::ended(clock::time_point at) {
  bool again_soon = m_last && at - *m_last < too_soon;
  m_last = at;
  return again_soon ? response::ask_player : response::reload;
}

}  // namespace quenvale::shell
