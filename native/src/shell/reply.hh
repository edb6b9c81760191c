#pragma once
#include <functional>
#include <memory>
#include <string>

#include "shell/json.hh"
#include "shell/ui_thread.hh"

namespace quenvale::shell {

// The answer to one page call: a handle that copies share. It may be given
// from any thread and reaches the page on the UI thread; the first answer
// counts and later ones are dropped. When the last copy goes without an
// answer the call rejects, so no page promise waits forever.
class reply {
public:
  // Receives the reply text on the UI thread.
  using sink = std::function<void(const std::string& reply_text)>;

  reply(ui_thread& ui, json id, sink deliver);

  void resolve(json value) const;
  void reject(std::string text) const;

private:
  struct state;
  std::shared_ptr<state> m_state;
};

}  // namespace quenvale::shell
