#pragma once
#include "assets/asset_table.hh"

namespace quenvale {

// Packed at build time from tests/fixtures/web and
// tests/fixtures/web-without-index, like the real web build.
asset_table fixture_assets();
asset_table fixture_assets_without_index();

}  // namespace quenvale
