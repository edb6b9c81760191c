/*
 * Routes a command from the page by its name. The status, confirm, apply and link commands are
 * answered before dispatch_command returns; the other four go to the async run time, where
 * start_task turns the body's result, error or exception into the reply. An unknown name gets no
 * reply here, only a false for the caller.
 */
#include "lib/dispatcher.hh"

#include <exception>

#include "lib/navigation.hh"
#include "shell/args.hh"

namespace quenvale {
namespace {

// An absent value becomes an explicit null, so the page finds the same keys in each status.
json text_or_null(const std::optional<std::string>& value) {
  return value ? json(*value) : json(nullptr);
}

}  // namespace

json ota_status(const ota::bundle_store& bundles) {
  // Read once, so that the three names below come from the same state.
  ota::bundle_state state = bundles.read_state();
  return json{{"core", ota::core_level},
              {"current", text_or_null(state.current)},
              {"pending", text_or_null(state.pending)},
              {"trial", text_or_null(state.trial)}};
}

dispatcher::dispatcher(app_handle& app, task_bodies bodies)
    : m_app(app), m_bodies(std::move(bodies)) {}

bool dispatcher::dispatch_command(shell::command_call& call) {
  // Refers into `call`, which start_task moves from, so `name` must not be read after a task has
  // been started.
  const std::string& name = call.name;
  if (name == "ota_status") {
    call.reply.resolve(ota_status(m_app.bundles));
  } else if (name == "ota_confirm") {
    m_app.bundles.confirm();
    call.reply.resolve(nullptr);
  } else if (name == "ota_apply") {
    call.reply.resolve(m_app.bundles.apply());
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
  // The task holds `this` and a reference into m_bodies, so the dispatcher must outlive it. `call`
  // moves in because the reply is given after dispatch_command has returned.
  m_app.runtime.spawn([this, &body, call = std::move(call)]() mutable {
    // An exception (a failed allocation, a library's own) still answers the
    // page, with its text.
    try {
      auto outcome = body(m_app, call);
      if (outcome) {
        call.reply.resolve(std::move(*outcome));
      } else {
        call.reply.reject(outcome.error_text());
      }
    } catch (const std::exception& problem) {
      // The body gets `call` as const, so it cannot have moved the name or the reply away before
      // throwing.
      call.reply.reject(call.name + " failed: " + problem.what());
    } catch (...) {
      call.reply.reject(call.name + " failed");
    }
  });
}

}  // namespace quenvale
