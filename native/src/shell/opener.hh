#pragma once
#include <string>

#include "shell/result.hh"

namespace quenvale::shell {

// Hands an address to the system's default handler for its scheme and returns
// once the request is handed over, without waiting for the handler.
class opener {
public:
  virtual ~opener() = default;
  virtual status open_url(const std::string& address) = 0;
};

}  // namespace quenvale::shell
