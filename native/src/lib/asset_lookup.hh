#pragma once
// How the scheme server finds a request's file in the embedded table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/asset_table.hh"

namespace quenvale {

// A path as a table key: a leading "/", "\" taken as a separator, empty and
// "." components dropped, no trailing "/" (the root stays "/").
std::string asset_key(std::string_view path);

// Looks `rel` up as the page expects: escapes decoded, then the file itself,
// the file + ".html", the folder's index.html, and last the root index.html.
// The key of the first the table holds, or nothing.
std::optional<std::string> find_asset_key(const asset_table& table, std::string_view rel);


}  // namespace quenvale
