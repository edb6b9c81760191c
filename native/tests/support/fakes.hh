#pragma once
// Stand-ins for the shell's services, for tests that run without a window.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shell/bridge.hh"
#include "shell/command.hh"
#include "shell/notifier.hh"
#include "shell/opener.hh"
#include "shell/paths.hh"
#include "shell/save_dialog.hh"
#include "shell/ui_thread.hh"

namespace quenvale::testing {

// A UI thread that runs posted work at once, on the posting thread, and keeps
// delayed work until the test advances its clock.
class immediate_ui final : public shell::ui_thread {
public:
  void post(std::function<void()> work) override { work(); }
  void post_after(std::chrono::milliseconds delay, std::function<void()> work) override;
  // Runs the delayed work that is due after `elapsed` more milliseconds.
  void advance(std::chrono::milliseconds elapsed);

private:
  struct timer {
    std::chrono::milliseconds due;
    std::function<void()> work;
  };
  std::chrono::milliseconds m_now{0};
  std::vector<timer> m_timers;
};

// Per-user folders inside a test's temporary folder; `fail` makes both
// unresolvable.
class fixed_paths final : public shell::path_resolver {
public:
  explicit fixed_paths(std::filesystem::path root) : m_root(std::move(root)) {}
  result<std::filesystem::path> app_data_dir() const override;
  result<std::filesystem::path> app_config_dir() const override;
  bool fail = false;

private:
  std::filesystem::path m_root;
};

class recording_opener final : public shell::opener {
public:
  status open_url(const std::string& address) override;
  std::vector<std::string> opened;
  std::optional<std::string> failure;  // answered instead of opening
};

// Answers each dialog with the next scripted choice (nothing = cancel) and
// records what it was asked to show.
class scripted_save_dialog final : public shell::save_dialog {
public:
  void show(shell::save_dialog_options options, on_done done) override;
  std::deque<std::optional<std::filesystem::path>> answers;
  std::vector<shell::save_dialog_options> shown;
};

// An answer as the page would get it: the reply text, parsed.
struct page_answer {
  std::promise<json> promise;
  std::future<json> future = promise.get_future();
  shell::reply::sink sink() {
    return [this](const std::string& text) { promise.set_value(json::parse(text)); };
  }
  // Waits for the reply (a few seconds at most).
  json get();
};

// A call of `name` with `args`, answered into `answer`.
shell::command_call make_call(shell::ui_thread& ui, std::string name, json args,
                              page_answer& answer, std::string window = "main");

}  // namespace quenvale::testing
