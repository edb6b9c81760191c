#pragma once
// Answers every request of the `qnvl` scheme with a file of the game client:
// from the installed bundle in force, else from the embedded table. Nothing is
// cached: each request reads the bundle state and decompresses anew.
#include <string_view>

#include "lib/asset_table.hh"
#include "ota/bundle_store.hh"
#include "shell/scheme.hh"

namespace quenvale {

struct web_sources {
  const ota::bundle_store& bundles;
  const asset_table& assets;
};

// By the extension after the last "." of the whole path, case-sensitively.
std::string_view content_type_for(std::string_view path);

shell::scheme_response resolve_web_file(const web_sources& sources, std::string_view path);

// Hands the response to `respond`, once.
void serve_app_scheme(const web_sources& sources, const shell::scheme_request& request,
                      const shell::scheme_responder& respond);

}  // namespace quenvale
