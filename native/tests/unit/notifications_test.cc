/*
 * Drives the notification plugin through its page commands against a fake desktop and a hand-moved
 * clock, so no test sleeps or reaches a real notification service. The fixture's call() wraps a
 * command in a page call, hands it to the plugin and returns the page's answer as JSON, with "ok"
 * for a result and "err" for a rejection. Tests of scheduling then use wait() to bring
 * notifications due. What the plugin did to the desktop is read back from the recording notifier.
 * A parameterised suite reuses the fixture for malformed arguments.
 */
#include <gtest/gtest.h>

#include "shell/plugins/notification_plugin.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"

namespace quenvale::shell {
namespace {

using quenvale::testing::make_call;
using quenvale::testing::page_answer;

// Keeps each shown notification as one string, so id 1102 with title "b" and no body reads "1102 b
// / ", trailing space included.
class recording_notifier final : public notifier {
public:
  void show(std::int64_t id, const std::string& title, const std::string& body,
            std::function<void(status)> done) override {
    shown.push_back(std::to_string(id) + " " + title + " / " + body);
    // Answers before show() returns, which lets call() read the page's answer straight away. A
    // failing show is still recorded in shown.
    done(failure ? status(make_error(*failure)) : status());
  }
  void close(std::int64_t id) override { closed.push_back(id); }

  std::vector<std::string> shown;
  std::vector<std::int64_t> closed;
  std::optional<std::string> failure;
};

class Notifications : public ::testing::Test {
protected:
  Notifications() : m_plugin(m_ui, m_desktop, [this] { return m_now; }) {}

  // The plugin gets the bare command, while the call itself carries the "notification:" prefix
  // that appears in the error texts.
  json call(const std::string& command, json args = json::object()) {
    page_answer answer;
    auto c = make_call(m_ui, "notification:" + command, std::move(args), answer);
    EXPECT_TRUE(m_plugin.handle(command, c));
    return answer.get();
  }

  // The clock moves before the timers run, so a timer that reads it sees the time at the end of
  // the wait.
  void wait(std::int64_t ms) {
    m_now += ms;
    m_ui.advance(std::chrono::milliseconds(ms));
  }

  quenvale::testing::immediate_ui m_ui;
  recording_notifier m_desktop;
  std::int64_t m_now = 1'000'000;
  // Declared last because it is built from the members above and its clock reads m_now.
  notification_plugin m_plugin;
};

TEST_F(Notifications, PermissionIsAlwaysGranted) {
  EXPECT_EQ(call("is_permission_granted")["ok"], true);
  EXPECT_EQ(call("request_permission")["ok"], "granted");
}

TEST_F(Notifications, WithoutATimeShowsNow) {
  EXPECT_EQ(call("notify", {{"id", 1002}, {"title", "Đã xổ số 16h15!"}, {"body", "3 vé"}})["ok"],
            nullptr);
  EXPECT_EQ(m_desktop.shown, std::vector<std::string>{"1002 Đã xổ số 16h15! / 3 vé"});
}

TEST_F(Notifications, ATimeInThePastShowsNow) {
  call("notify", {{"id", 1}, {"title", "t"}, {"at", m_now - 5}});
  EXPECT_EQ(m_desktop.shown.size(), 1u);
}

TEST_F(Notifications, ScheduledShowsWhenDue) {
  // Due at 1'030'000: the first wait stops at 1'029'999 and must show nothing, and the last
  // millisecond reaches it.
  call("notify", {{"id", 1001}, {"title", "Quenvale"}, {"body", "Quầy vẫn chờ"}, {"at", m_now + 30'000}});
  wait(29'999);
  EXPECT_TRUE(m_desktop.shown.empty());
  wait(1);
  EXPECT_EQ(m_desktop.shown, std::vector<std::string>{"1001 Quenvale / Quầy vẫn chờ"});
}

TEST_F(Notifications, CancelDropsScheduledOnes) {
  // Both fall due at the same moment, so the one that still appears proves that cancel picks by
  // id.
  call("notify", {{"id", 1101}, {"title", "a"}, {"at", m_now + 1000}});
  call("notify", {{"id", 1102}, {"title", "b"}, {"at", m_now + 1000}});
  EXPECT_EQ(call("cancel", {{"ids", {1101}}})["ok"], nullptr);
  wait(1000);
  EXPECT_EQ(m_desktop.shown, std::vector<std::string>{"1102 b / "});
}

TEST_F(Notifications, ANewScheduleReplacesTheOldOneOfItsId) {
  call("notify", {{"id", 1001}, {"title", "old"}, {"at", m_now + 1000}});
  call("notify", {{"id", 1001}, {"title", "new"}, {"at", m_now + 2000}});
  // Reaches the old due time, 1'001'000, where the replaced notification would have appeared.
  wait(1000);
  EXPECT_TRUE(m_desktop.shown.empty());
  wait(1000);
  EXPECT_EQ(m_desktop.shown, std::vector<std::string>{"1001 new / "});
}

TEST_F(Notifications, RemoveActiveClosesShownOnes) {
  EXPECT_EQ(call("remove_active", {{"ids", {1001, 1101}}})["ok"], nullptr);
  EXPECT_EQ(m_desktop.closed, (std::vector<std::int64_t>{1001, 1101}));
}

TEST_F(Notifications, ShowFailureRejects) {
  m_desktop.failure = "The name org.freedesktop.Notifications was not provided";
  EXPECT_EQ(call("notify", {{"id", 1}, {"title", "t"}})["err"],
            "The name org.freedesktop.Notifications was not provided");
}

struct bad_args_case {
  const char* name;
  const char* command;
  json args;
  const char* error;
};

class NotificationArguments : public Notifications,
                              public ::testing::WithParamInterface<bad_args_case> {};

TEST_P(NotificationArguments, AreChecked) {
  EXPECT_EQ(call(GetParam().command, GetParam().args)["err"], GetParam().error);
  EXPECT_TRUE(m_desktop.shown.empty());
}

// Each case spoils one argument and expects the complete error text. In the last one the valid 1
// does not save the list: a single text element rejects the command.
INSTANTIATE_TEST_SUITE_P(
    Commands, NotificationArguments,
    ::testing::Values(
        bad_args_case{"notify_without_id", "notify", {{"title", "t"}},
                      "command notification:notify: missing argument id"},
        bad_args_case{"notify_with_text_id", "notify", {{"id", "x"}, {"title", "t"}},
                      "command notification:notify: argument id must be an integer"},
        bad_args_case{"notify_without_title", "notify", {{"id", 1}},
                      "command notification:notify: missing argument title"},
        bad_args_case{"notify_with_text_time", "notify", {{"id", 1}, {"title", "t"}, {"at", "soon"}},
                      "command notification:notify: argument at must be a number"},
        bad_args_case{"cancel_without_ids", "cancel", json::object(),
                      "command notification:cancel: missing argument ids"},
        bad_args_case{"cancel_with_text_id", "cancel", {{"ids", {1, "x"}}},
                      "command notification:cancel: argument ids must be a list of integers"}),
    quenvale::testing::case_name());

}  // namespace
}  // namespace quenvale::shell
