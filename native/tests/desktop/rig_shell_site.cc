// The shell as the desktop download test runs it: the rig's site settings
// instead of the release's, and every transfer sent to the rig that the test
// started, whose certificate authority and address come in QUENVALE_RIG_CA
// and QUENVALE_RIG_CONNECT_TO. Linked as object code into that test
// executable only, with the rig's transfer seam (rig_transfer_site.cc): both
// take the place of the release definitions, so nothing of this reaches the
// shipped program, which reads no variable of its own.
#include <cstdlib>

#include "net/maker_site.hh"
#include "rig/rig_site.hh"
#include "rig/rig_transport.hh"

namespace quenvale {

const maker_site& built_site() { return testing::rig_site(); }

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

const bool routed_to_the_rig = [] {
  testing::transport().ca_file = variable("QUENVALE_RIG_CA");
  testing::transport().connect_to = variable("QUENVALE_RIG_CONNECT_TO");
  return true;
}();

}  // namespace
}  // namespace quenvale
