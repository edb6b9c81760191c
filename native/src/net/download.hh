#pragma once
#include <string>

#include "net/http_client.hh"
#include "shell/result.hh"

namespace quenvale::net {

// GETs `url` (https only, also for redirects) and answers its body, cut at
// `limits.max_body` bytes. A status of 400 or more is an error. Blocks.
result<std::string> download(const std::string& url, const transfer_limits& limits);

}  // namespace quenvale::net
