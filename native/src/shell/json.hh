#pragma once
// Objects keep their members in insertion order: several records the page
// reads are specified member by member.
#include <nlohmann/json.hpp>
#include <string>

namespace quenvale {

using json = nlohmann::ordered_json;

// Compact text; invalid UTF-8 (a TEXT column written by another program, say)
// becomes U+FFFD instead of throwing.
inline std::string to_json_text(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace quenvale
