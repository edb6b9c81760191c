/*
 * Matches a command's name to its work and carries the outcome back to the page. Bundle commands
 * go to the blocking pool and the bodies in m_bodies become tasks; both pass through answer_with,
 * which turns a value, an error or an exception into a reply, while open_link replies before
 * dispatch_command returns. Queued work holds references to the dispatcher or the bundle store, so
 * both must outlive the runtime's tasks.
 */
#include "app/dispatcher.hh"

#include <exception>

#include "app/navigation.hh"
#include "shell/args.hh"

namespace quenvale {
namespace {

json text_or_null(const std::optional<std::string>& value) {
  return value ? json(*value) : json(nullptr);
}

// Runs the body and answers the call with what it gives. An exception (a
// failed allocation, a library's own) still answers the page, with its text.
void answer_with(const std::function<result<json>(shell::command_call&)>& body,
                 shell::command_call& call) {
  try {
    auto outcome = body(call);
    if (outcome) {
      call.reply.resolve(std::move(*outcome));
    } else {
      // A returned error reaches the page unchanged, while a thrown one is prefixed with the
      // command's name.
      call.reply.reject(outcome.error_text());
    }
  } catch (const std::exception& problem) {
    call.reply.reject(call.name + " failed: " + problem.what());
  } catch (...) {
    call.reply.reject(call.name + " failed");
  }
}

}  // namespace

// An absent value is sent as null, so the page finds the same four keys in every answer.
json ota_status(const ota::bundle_store& bundles) {
  ota::bundle_state state = bundles.read_state();
  return json{{"core", ota::core_level},
              {"current", text_or_null(state.current)},
              {"pending", text_or_null(state.pending)},
              {"trial", text_or_null(state.trial)}};
}

dispatcher::dispatcher(app_handle& app, task_bodies bodies)
    : m_app(app), m_bodies(std::move(bodies)) {}

// True means the call was taken, not that it succeeded. Queued commands move `call` away, so the
// caller must not use it after true; after false it is untouched.
bool dispatcher::dispatch_command(shell::command_call& call) {
  const std::string& name = call.name;
  ota::bundle_store& bundles = m_app.bundles;
  if (name == "ota_status") {
    start_blocking([&bundles](shell::command_call&) -> result<json> { return ota_status(bundles); },
                   call);
  } else if (name == "ota_confirm") {
    start_blocking(
        [&bundles](shell::command_call&) -> result<json> {
          if (auto confirmed = bundles.confirm(); !confirmed) return error{confirmed.error_text()};
          return json(nullptr);
        },
        call);
  } else if (name == "ota_apply") {
    start_blocking([&bundles](shell::command_call&) -> result<json> { return json(bundles.apply()); },
                   call);
  } else if (name == "open_link") {
    auto url = shell::string_arg(call, "url");
    if (!url) {
      call.reply.reject(url.error_text());
    } else if (auto opened = open_link(m_app.opener, *url); !opened) {
      call.reply.reject(opened.error_text());
    } else {
      call.reply.resolve(nullptr);
    }
  } else if (name == "api_fetch") {
    start_task(m_bodies.api_fetch, call);
  } else if (name == "save_image") {
    start_task(m_bodies.save_image, call);
  } else if (name == "ota_install") {
    start_task(m_bodies.ota_install, call);
  } else if (name == "native_update") {
    start_task(m_bodies.native_update, call);
  } else {
    return false;
  }
  return true;
}

void dispatcher::start_task(const task_body& body, shell::command_call& call) {
  // The task takes over the call, but holds `body` by reference: pass only members of m_bodies
  // here, never a temporary.
  m_app.runtime.spawn([this, &body, call = std::move(call)]() mutable {
    answer_with([this, &body](shell::command_call& running) { return body(m_app, running); }, call);
  });
}

void dispatcher::start_blocking(command_body body, shell::command_call& call) {
  // Here the body is moved in, because callers pass a temporary that is gone before the pool runs
  // it.
  m_app.runtime.spawn_blocking([body = std::move(body), call = std::move(call)]() mutable {
    answer_with(body, call);
  });
}

}  // namespace quenvale
