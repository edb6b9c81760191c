/*
 * Gathers the compiled-in icons, smallest first, as views that copy no bytes.
 */
#include "app/icons.hh"

#include "embedded_icons.hh"

namespace quenvale {

std::vector<std::span<const std::uint8_t>> window_icons() {
  return {embedded::icon_32x32(), embedded::icon_128x128(), embedded::icon_128x128_2x()};
}

}  // namespace quenvale
