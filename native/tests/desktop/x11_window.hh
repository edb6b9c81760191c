#pragma once
#include <string>

namespace quenvale::testing {

// Asks the window (its X id, as xdotool prints it) to close, as a window
// manager's close button does: WM_DELETE_WINDOW.
void ask_window_to_close(const std::string& window_id);

}  // namespace quenvale::testing
