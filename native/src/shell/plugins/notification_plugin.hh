#pragma once
// "notification:*": the desktop notifications the page uses. Linux has no
// notification permission, so both permission commands answer "granted".
// Timed notifications are kept by the shell while it runs; the desktop has no
// service that would show them after it exits.
//
//   is_permission_granted            -> true
//   request_permission               -> "granted"
//   notify {id, title, body?, at?}   -> null; `at` in ms since the epoch, later
//                                       than now schedules, else shows now
//   cancel {ids: [id...]}            -> null; drops scheduled ones
//   remove_active {ids: [id...]}     -> null; closes shown ones
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "shell/command.hh"
#include "shell/notifier.hh"
#include "shell/ui_thread.hh"

namespace quenvale::shell {

class notification_plugin final : public plugin {
public:
  using clock = std::function<std::int64_t()>;  // ms since the epoch

  notification_plugin(ui_thread& ui, notifier& desktop, clock now = system_now);
  std::string name() const override { return "notification"; }
  bool handle(const std::string& command, command_call& call) override;

  static std::int64_t system_now();

private:
  void notify(command_call& call);
  void for_each_id(command_call& call, const std::function<void(std::int64_t)>& action);

  ui_thread& m_ui;
  notifier& m_desktop;
  clock m_now;
  // Scheduled ids and the generation of their current schedule: a timer that
  // fires for an older generation was cancelled or replaced.
  std::map<std::int64_t, std::uint64_t> m_scheduled;
  std::uint64_t m_generation = 0;
};

}  // namespace quenvale::shell
