/*
 * Packs a command's outcome into JSON with its call's id and posts it to the UI thread; resolve(),
 * reject() and the state's destructor all end in send().
 */
#include "shell/reply.hh"

#include <atomic>

namespace quenvale::shell {

struct reply::state {
  ui_thread& ui;
  json id;
  sink deliver;
  std::atomic<bool> answered{false};

  state(ui_thread& thread, json call_id, sink to_page)
      : ui(thread), id(std::move(call_id)), deliver(std::move(to_page)) {}

  ~state() { send(json{{"id", id}, {"err", "the command ended without an answer"}}); }

  void send(json body) {
    // The atomic exchange lets one caller through even when threads race, so `deliver` is moved
    // from only once.
    if (answered.exchange(true)) return;
    // The closure owns the sink and the text, as the state may be gone before it runs.
    ui.post([deliver = std::move(deliver), text = to_json_text(body)] { deliver(text); });
  }
};

reply::reply(ui_thread& ui, json id, sink deliver)
    : m_state(std::make_shared<state>(ui, std::move(id), std::move(deliver))) {}

void reply::resolve(json value) const {
  m_state->send(json{{"id", m_state->id}, {"ok", std::move(value)}});
}

void reply::reject(std::string text) const {
  m_state->send(json{{"id", m_state->id}, {"err", std::move(text)}});
}

}  // namespace quenvale::shell
