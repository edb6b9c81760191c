#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quenvale {

// "%XX" escapes become their bytes; a "%" not followed by two hex digits stays.
std::string percent_decode(std::string_view text);

// The bytes read as UTF-8, each ill-formed sequence (its maximal valid
// prefix) replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

// The code points of well-formed UTF-8; nothing for any ill-formed sequence.
std::optional<std::u32string> utf8_code_points(std::string_view bytes);

}  // namespace quenvale
