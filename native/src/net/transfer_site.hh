#pragma once
// Where a build adds settings of its own to every transfer, after the
// client's defaults and before the limits take effect.
//
// The release definition (release_transfer_site.cc, its own library) adds
// nothing. The test rig's executables link an object file with their own
// definition, which trusts the rig's certificate authority, routes every host
// to the rig and may shorten the limits; the linker then never pulls the
// release one in. So nothing of the rig reaches the shipped program.
#include <curl/curl.h>

#include "net/http_client.hh"

namespace quenvale::net::detail {

void adjust_transfer(CURL* handle, transfer_limits& limits);

}  // namespace quenvale::net::detail
