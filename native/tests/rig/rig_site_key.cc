/*
 * Gives the bundle key's path, fixed when the tests are built.
 */
#include "rig/rig_site.hh"

namespace quenvale::testing {

std::filesystem::path rig_bundle_private_key() { return QUENVALE_RIG_BUNDLE_PRIVATE_KEY; }

}  // namespace quenvale::testing
