#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "shell/result.hh"

namespace quenvale::shell {

// The desktop's notification service. Ids are the page's; showing an id again
// replaces what that id shows. Called and answered on the UI thread.
class notifier {
public:
  virtual ~notifier() = default;
  virtual void show(std::int64_t id, const std::string& title, const std::string& body,
                    std::function<void(status)> done) = 0;
  virtual void close(std::int64_t id) = 0;
};

}  // namespace quenvale::shell
