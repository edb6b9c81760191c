/*
 * Presents the two embedded bridge scripts as text views over their bytes, without copying;
 * callers should go by the view's size, not a terminator.
 */
#include "shell/gtk/bridge_scripts.hh"

#include "bridge_script_files.hh"

namespace quenvale::shell::gtk {
namespace {

std::string_view as_text(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string_view bridge_page_script() { return as_text(embedded::bridge_page()); }
std::string_view bridge_relay_script() { return as_text(embedded::bridge_relay()); }

}  // namespace quenvale::shell::gtk
