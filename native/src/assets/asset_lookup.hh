#pragma once
// How a request for one of the page's files finds it in the embedded table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_table.hh"

namespace quenvale {

// A path as a table key: a leading "/", "\" taken as a separator, empty and
// "." components dropped, no trailing "/" (the root stays "/").
std::string asset_key(std::string_view path);

// The names a request for `name` (relative, escapes decoded) may be served
// from, in order: the file itself, the file + ".html" and the folder's
// index.html; for a frame's document also the root index.html, the game's
// page. A file the page asked for is never answered with another file.
std::vector<std::string> served_names(const std::string& name, bool for_document);

// Looks `rel` up as the page expects: escapes decoded, then the names above.
// The key of the first the table holds, or nothing.
std::optional<std::string> find_asset_key(const asset_table& table, std::string_view rel,
                                          bool for_document);

}  // namespace quenvale
