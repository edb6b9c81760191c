#pragma once
#include <string_view>

namespace quenvale::shell::gtk {

// The two document-start scripts of the bridge, compiled in from
// bridge_page.js and bridge_relay.js.
std::string_view bridge_page_script();
std::string_view bridge_relay_script();

}  // namespace quenvale::shell::gtk
