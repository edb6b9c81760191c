// The shell for the desktop tests that talk to the maker's host: the real
// program, with every transfer sent to the loopback rig whose port and
// certificate authority the test passes in QUENVALE_RIG_PORT and
// QUENVALE_RIG_CA. The shipped program reads no environment of its own.
#include <cstdlib>
#include <string>

#include "app/run_app.hh"
#include "rig/rig_transport.hh"

int main() {
  quenvale::testing::rig_transport& rig = quenvale::testing::transport();
  if (const char* ca = std::getenv("QUENVALE_RIG_CA")) rig.ca_file = ca;
  if (const char* port = std::getenv("QUENVALE_RIG_PORT")) {
    rig.connect_to = std::string("::127.0.0.1:") + port;
  }
  return quenvale::run_app();
}
