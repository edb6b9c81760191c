#pragma once
// What the test executables add to every transfer (see net/transfer_site.hh):
// the rig's certificate authority instead of the system's, every host routed
// to the rig, and shorter limits for the cases that wait for one to run out.
#include <chrono>
#include <optional>
#include <string>

namespace quenvale::testing {

struct rig_transport {
  std::string ca_file;     // empty: the client's defaults
  std::string connect_to;  // libcurl's "host:port:to-host:to-port" form
  // Replace a transfer's overall limit or stall window, where it sets one.
  std::optional<std::chrono::milliseconds> total;
  std::optional<std::chrono::seconds> stall_window;
};

// Read by every transfer this process starts; set it before starting one.
rig_transport& transport();

}  // namespace quenvale::testing
