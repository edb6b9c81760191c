#pragma once
// How the scheme server finds a request's file in the embedded table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/asset_table.hh"

namespace quenvale {

// A path as a table key: a leading "/", "\" taken as a separator, empty and
// "." components dropped, no trailing "/" (the root stays "/").
std::string asset_key(std::string_view path);

// Looks `rel` up as the page expects: escapes decoded, then the file itself,
// the file + ".html", the folder's index.html, and last the root index.html.
// Nothing when none is held, or the one found does not decompress.
std::optional<std::vector<std::uint8_t>> lookup_asset(const asset_table& table,
                                                      std::string_view rel);

}  // namespace quenvale
