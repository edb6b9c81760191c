#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quenvale {

// One complete brotli stream (RFC 7932), decoded into a new buffer; nothing
// when the stream is broken, cut short or followed by other bytes.
std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream);

}  // namespace quenvale
