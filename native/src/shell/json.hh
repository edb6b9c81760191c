#pragma once
// Objects keep their members in insertion order: several records the page
// reads are specified member by member.
#include <nlohmann/json.hpp>
#include <cstddef>
#include <string>
#include <string_view>

namespace quenvale {

using json = nlohmann::ordered_json;

// How deep JSON from outside the shell may nest: a page's bridge arguments and
// the bundle state alike. Copying or printing a value recurses once per level,
// so deeper texts are refused before anything is built from them.
inline constexpr std::size_t max_json_depth = 128;

// True when the arrays and objects of `text` nest deeper than `limit`. It
// only counts brackets outside strings and builds nothing; for a text that is
// not JSON either answer is fine, since the parser refuses it anyway.
bool nests_deeper_than(std::string_view text, std::size_t limit);

// Compact text; invalid UTF-8 (a TEXT column written by another program, say)
// becomes U+FFFD instead of throwing.
inline std::string to_json_text(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace quenvale
