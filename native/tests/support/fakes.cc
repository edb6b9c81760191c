/*
 * Lets code written against the shell's services run in a test with no window and no real waiting.
 * Posted and delayed work runs on the calling thread, recorded calls stay in public members, and
 * make_call ties a command's reply to a page_answer the test can read.
 */
#include "support/fakes.hh"

#include <algorithm>
#include <stdexcept>

namespace quenvale::testing {

void immediate_ui::post_after(std::chrono::milliseconds delay, std::function<void()> work) {
  m_timers.push_back({m_now + delay, std::move(work)});
}

void immediate_ui::advance(std::chrono::milliseconds elapsed) {
  m_now += elapsed;
  std::vector<timer> due;
  // Due work runs in posting order, not by due time: with 50 ms posted before 20 ms, advance(60)
  // runs the 50 ms one first.
  auto first_later = std::stable_partition(m_timers.begin(), m_timers.end(),
                                           [this](const timer& t) { return t.due <= m_now; });
  // Taken out before running, since the work may call post_after and change m_timers; what it adds
  // waits for a later advance.
  std::move(m_timers.begin(), first_later, std::back_inserter(due));
  m_timers.erase(m_timers.begin(), first_later);
  for (auto& t : due) t.work();
}

result<std::filesystem::path> fixed_paths::app_data_dir() const {
  if (fail) return make_error("no data folder");
  return m_root / "data" / "com.quenvale.app";
}

result<std::filesystem::path> fixed_paths::app_config_dir() const {
  if (fail) return make_error("no configuration folder");
  return m_root / "config" / "com.quenvale.app";
}

status recording_opener::open_url(const std::string& address) {
  if (failure) return make_error(*failure);
  opened.push_back(address);
  return {};
}

void scripted_save_dialog::show(shell::save_dialog_options options, on_done done) {
  shown.push_back(std::move(options));
  std::optional<std::filesystem::path> choice;
  if (!answers.empty()) {
    choice = answers.front();
    answers.pop_front();
  }
  done(std::move(choice));
}

json page_answer::get() {
  // A call that is never answered fails the test here instead of hanging it.
  if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    throw std::runtime_error("the call was not answered");
  }
  return future.get();
}

shell::command_call make_call(shell::ui_thread& ui, std::string name, json args,
                              page_answer& answer, std::string window) {
  return shell::command_call{std::move(name), std::move(args), std::move(window),
                             shell::reply(ui, 1, answer.sink())};
}

}  // namespace quenvale::testing
