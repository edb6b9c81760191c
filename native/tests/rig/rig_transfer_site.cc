// The test executables' definition of the transfer seam; linked as an object
// file, so it takes the place of the release one.
#include <memory>

#include "net/transfer_site.hh"
#include "rig/rig_transport.hh"

namespace quenvale {
namespace testing {

rig_transport& transport() {
  static rig_transport settings;
  return settings;
}

}  // namespace testing

namespace net::detail {

void adjust_transfer(CURL* handle, transfer_limits& limits) {
  const testing::rig_transport& rig = testing::transport();
  if (!rig.ca_file.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, rig.ca_file.c_str());
  if (!rig.connect_to.empty()) {
    // libcurl keeps the list until the handle goes; each thread has its own.
    thread_local std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> routes(
        nullptr, &curl_slist_free_all);
    routes.reset(curl_slist_append(nullptr, rig.connect_to.c_str()));
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, routes.get());
  }
  if (limits.total && rig.total) limits.total = rig.total;
  if (limits.stall_window && rig.stall_window) limits.stall_window = rig.stall_window;
}

}  // namespace net::detail
}  // namespace quenvale
