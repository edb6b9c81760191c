#pragma once
#include "assets/asset_table.hh"

namespace quenvale {

// The web build packed into this executable (quenvale-pack-assets writes the
// definition at build time).
asset_table embedded_web_assets();

}  // namespace quenvale
