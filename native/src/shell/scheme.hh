#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quenvale::shell {

struct scheme_request {
  std::string uri;
};

// Sent with exactly one header, content-type.
struct scheme_response {
  std::uint16_t status;
  std::string content_type;
  std::vector<std::uint8_t> body;
};

// Called exactly once per request.
using scheme_responder = std::function<void(scheme_response)>;
using scheme_handler = std::function<void(const scheme_request&, scheme_responder)>;

}  // namespace quenvale::shell
