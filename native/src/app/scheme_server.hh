#pragma once
// Answers every request of the `qnvl` scheme with a file of the game client:
// from the installed bundle in force, else from the embedded table, never
// from both. The bundle in force is worked out once per change of the bundle
// state, and decoded embedded files are kept in a small cache.
#include <string_view>

#include "shell/async_runtime.hh"
#include "assets/asset_cache.hh"
#include "assets/asset_table.hh"
#include "ota/bundle_store.hh"
#include "shell/scheme.hh"

namespace quenvale {

// Where the files come from. Safe to serve from several threads at once.
struct web_sources {
  web_sources(const ota::bundle_store& bundles, const asset_table& assets)
      : bundles(bundles), assets(assets), decoded(assets) {}

  const ota::bundle_store& bundles;
  const asset_table& assets;
  asset_cache decoded;
};

// By the extension after the last "." of the whole path, case-sensitively.
std::string_view content_type_for(std::string_view path);

// A frame's document (`for_document`) that is not found gets the game's page;
// any other missing file is a 404. While a complete bundle is installed, it
// alone answers: a file it lacks is missing, never one of the built-in set.
shell::scheme_response resolve_web_file(const web_sources& sources, std::string_view path,
                                        bool for_document);

// Hands the response to `respond`, once.
void serve_app_scheme(const web_sources& sources, const shell::scheme_request& request,
                      const shell::scheme_responder& respond);

// The handler the shell registers for the scheme: it returns at once, and
// each request is served on the run time's pool for file work, which hands
// the answer to the responder (and so to the UI thread).
shell::scheme_handler app_scheme_handler(const web_sources& sources, shell::async_runtime& runtime);

}  // namespace quenvale
