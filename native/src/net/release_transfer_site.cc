/*
 * Supplies the release build's transfer hook, which leaves handle and limits untouched.
 */
#include "net/transfer_site.hh"

namespace quenvale::net::detail {

void adjust_transfer(CURL*, transfer_limits&) {}

}  // namespace quenvale::net::detail
