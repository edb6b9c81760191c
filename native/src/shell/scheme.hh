#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "shell/shared_bytes.hh"

namespace quenvale::shell {

struct scheme_request {
  std::string uri;
  // A frame's document (a navigation), not a file its page asked for.
  bool is_document = false;
};

// Sent with exactly one header, content-type.
struct scheme_response {
  std::uint16_t status;
  std::string content_type;
  shared_bytes body;
};

// Called exactly once per request, from any thread; the answer reaches the
// web view on the UI thread.
using scheme_responder = std::function<void(scheme_response)>;
// Called on the UI thread for each request; it may answer later, from
// elsewhere.
using scheme_handler = std::function<void(const scheme_request&, scheme_responder)>;

}  // namespace quenvale::shell
