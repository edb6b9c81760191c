#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace quenvale {

// The window icons as PNG files (32, 128 and 256 pixels), compiled in from
// native/icons.
std::vector<std::span<const std::uint8_t>> window_icons();

}  // namespace quenvale
