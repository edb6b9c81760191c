#pragma once
// The record of which installed web bundle is in force, as kept in
// ota/state.json: {"current":..,"previous":..,"pending":..,"trial":..}, each a
// build id or null, written compactly in that order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/result.hh"

namespace quenvale::ota {

// The level of native features this shell offers to bundles.
inline constexpr std::uint32_t core_level = 1;

struct bundle_state {
  std::optional<std::string> current;   // served, while its index.html exists
  std::optional<std::string> previous;  // the fall-back of a failed trial
  std::optional<std::string> pending;   // installed, waiting to become current
  std::optional<std::string> trial;     // promoted, not yet confirmed by a page

  bool operator==(const bundle_state&) const = default;
};

// One plain folder name: not empty, not ".", without "/", "\", ":", NUL or
// "..". Build names are checked by this rule when an installation writes
// them and again when the state is read back.
bool is_build_name(std::string_view build);

// The record, when the text is one JSON object whose members "current",
// "previous", "pending" and "trial" are build names or null. Missing members
// read as null; other members are ignored. Anything else is refused with the
// reason: another kind of value, a name that is not a build name, a repeated
// member, trailing content or nesting deeper than 128 levels.
result<bundle_state> parse_bundle_state(std::string_view text);
std::string serialise_bundle_state(const bundle_state& state);

}  // namespace quenvale::ota
