#pragma once
#include <filesystem>

#include "net/maker_site.hh"

namespace quenvale::testing {

// The site settings of the test executables, made when the project is
// configured from the same kind of file a release uses: the host
// "api.quenvale.test", a fixed signing key, and a bundle key made then.
const maker_site& rig_site();

// The private half of rig_site().bundle_key (PEM), for `openssl pkeyutl`.
std::filesystem::path rig_bundle_private_key();

}  // namespace quenvale::testing
