/*
 * Turns the page's notification commands into calls on the desktop notifier, at once or through a
 * delayed task on the UI thread. A timed notify records a generation for its id in m_scheduled and
 * posts a timer. Cancelling or replacing it only changes that map; the timer still fires and looks
 * there to learn whether it is still wanted.
 */
#include "shell/plugins/notification_plugin.hh"

#include <cmath>

#include "shell/args.hh"

namespace quenvale::shell {

notification_plugin::notification_plugin(ui_thread& ui, notifier& desktop, clock now)
    : m_ui(ui), m_desktop(desktop), m_now(std::move(now)) {}

std::int64_t notification_plugin::system_now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool notification_plugin::handle(const std::string& command, command_call& call) {
  if (command == "is_permission_granted") {
    call.reply.resolve(true);
  } else if (command == "request_permission") {
    call.reply.resolve("granted");
  } else if (command == "notify") {
    notify(call);
  } else if (command == "cancel") {
    for_each_id(call, [this](std::int64_t id) { m_scheduled.erase(id); });
  } else if (command == "remove_active") {
    for_each_id(call, [this](std::int64_t id) { m_desktop.close(id); });
  } else {
    return false;
  }
  return true;
}

// Bad arguments are answered before anything changes, so a rejected call leaves an earlier
// schedule under the same id in place.
void notification_plugin::notify(command_call& call) {
  auto id = integer_arg(call, "id");
  auto title = string_arg(call, "title");
  if (!id) return call.reply.reject(id.error_text());
  if (!title) return call.reply.reject(title.error_text());
  std::string body;
  if (call.args.contains("body") && !call.args["body"].is_null()) {
    auto text = string_arg(call, "body");
    if (!text) return call.reply.reject(text.error_text());
    body = *text;
  }
  // Without a time this stays 0, the epoch itself, so with the system clock the delay comes out
  // negative and the notification shows at once.
  std::int64_t at = 0;
  if (call.args.contains("at") && !call.args["at"].is_null()) {
    const json& value = call.args["at"];
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      return call.reply.reject(mistyped_argument_text(call.name, "at", "a number"));
    }
    at = static_cast<std::int64_t>(value.get<double>());
  }

  // A new notification under an id replaces whatever that id had scheduled.
  m_scheduled.erase(*id);
  // With now at 2000, a time of 5000 waits 3000 ms, while 2000 or less shows immediately.
  std::int64_t delay = at - m_now();
  if (delay <= 0) {
    // The reply moves into the callback, so the page is answered once the desktop reports the
    // outcome.
    m_desktop.show(*id, *title, body, [answer = std::move(call.reply)](status shown) mutable {
      if (shown) {
        answer.resolve(nullptr);
      } else {
        answer.reject(shown.error_text());
      }
    });
    return;
  }
  // Scheduling id 7 twice gives, say, generations 1 and 2. The map then holds 2, so the first
  // timer finds a mismatch and shows nothing.
  std::uint64_t generation = ++m_generation;
  m_scheduled[*id] = generation;
  m_ui.post_after(std::chrono::milliseconds(delay),
                  [this, id = *id, generation, title = *title, body] {
                    auto it = m_scheduled.find(id);
                    if (it == m_scheduled.end() || it->second != generation) return;
                    m_scheduled.erase(it);
                    // The page got its answer when the timer was set, so this outcome has no reply
                    // left to carry it.
                    m_desktop.show(id, title, body, [](status) {});
                  });
  call.reply.resolve(nullptr);
}

void notification_plugin::for_each_id(command_call& call,
                                      const std::function<void(std::int64_t)>& action) {
  auto ids = any_arg(call, "ids");
  if (!ids) return call.reply.reject(ids.error_text());
  if (!ids->is_array()) {
    return call.reply.reject(mistyped_argument_text(call.name, "ids", "a list of integers"));
  }
  // The whole list is checked before the first action, so one bad entry means no id is touched.
  for (const json& id : *ids) {
    if (!id.is_number_integer()) {
      return call.reply.reject(mistyped_argument_text(call.name, "ids", "a list of integers"));
    }
  }
  for (const json& id : *ids) action(id.get<std::int64_t>());
  call.reply.resolve(nullptr);
}

}  // namespace quenvale::shell
