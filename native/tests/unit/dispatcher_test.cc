/*
 * Checks that a command reaches its handler by name and that the page gets the outcome as "ok" or
 * "err". The fixture joins a real dispatcher, bundle store and task runtime to fakes for the
 * opener, the save dialog and the UI thread. The long-running commands get recording bodies, so
 * the tests see the dispatch, the thread and the error handling without any network or
 * installation. Answers may come from another thread, so a test waits for the answer before it
 * looks at what the command did.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>

#include "app/dispatcher.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/temp_dir.hh"

namespace quenvale {
namespace {

using testing::make_call;
using testing::page_answer;

class Dispatcher : public ::testing::Test {
protected:
  // The bodies are made while the fixture is still being built. That works because they only
  // capture its address here and touch the recorded thread later, when a command runs.
  Dispatcher()
      : m_paths(m_root.path()),
        m_bundles(m_paths),
        m_app{m_paths, m_bundles, m_opener, m_dialog, m_ui, m_runtime, [](int) {}},
        m_dispatcher(m_app, recording_bodies()) {}

  // Task bodies that answer the command's name and the thread they ran on.
  task_bodies recording_bodies() {
    // Makes one body per command. The arguments choose the outcome: "fail" returns an error,
    // "throw" raises an exception, and otherwise the command's own name comes back. The thread is
    // noted first, so it is recorded on each of these ways out.
    auto body = [this](const char* name) {
      return [this, name](app_handle&, const shell::command_call& call) -> result<json> {
        m_task_thread = std::this_thread::get_id();
        if (call.args.contains("fail")) return make_error(call.args["fail"].get<std::string>());
        if (call.args.contains("throw")) throw std::length_error(call.args["throw"].get<std::string>());
        return json{{"ran", name}};
      };
    };
    // The order has to match the fields of task_bodies. Two swapped entries would show in the
    // tests below, since each body answers its own name.
    return {body("api_fetch"), body("save_image"), body("ota_install"), body("native_update")};
  }

  // Sends one command and waits for its answer. What comes back is the whole message, such as
  // {"id":1,"ok":null}, so callers pick out "ok" or "err" themselves.
  json call(const std::string& name, json args = json::object()) {
    page_answer answer;
    auto c = make_call(m_ui, name, std::move(args), answer);
    EXPECT_TRUE(m_dispatcher.dispatch_command(c)) << name;
    return answer.get();
  }

  testing::temp_dir m_root;
  testing::fixed_paths m_paths;
  ota::bundle_store m_bundles;
  testing::recording_opener m_opener;
  testing::scripted_save_dialog m_dialog;
  testing::immediate_ui m_ui;
  shell::async_runtime m_runtime;
  app_handle m_app;
  dispatcher m_dispatcher;
  // Written by a task worker and read by the test's thread, hence atomic.
  std::atomic<std::thread::id> m_task_thread;
};

TEST_F(Dispatcher, OtaStatusWithoutStateFile) {
  EXPECT_EQ(to_json_text(call("ota_status")["ok"]),
            R"({"core":1,"current":null,"pending":null,"trial":null})");
}

// The state on disk has previous b1. Comparing the whole text, not single keys, is what catches it
// if it slips into the answer.
TEST_F(Dispatcher, OtaStatusReportsAllButPrevious) {
  testing::write_file(m_bundles.dir() / "state.json",
                      R"({"current":"b2","previous":"b1","pending":"b3","trial":"b2"})");
  EXPECT_EQ(to_json_text(call("ota_status")["ok"]),
            R"({"core":1,"current":"b2","pending":"b3","trial":"b2"})");
}

// A confirmation answers null, while apply answers whether a bundle was promoted: false here, as
// nothing is pending.
TEST_F(Dispatcher, OtaConfirmAndApplyAnswer) {
  EXPECT_EQ(call("ota_confirm"), (json{{"id", 1}, {"ok", nullptr}}));
  EXPECT_EQ(call("ota_apply"), (json{{"id", 1}, {"ok", false}}));
}

// Their file work (the state, the removal of old bundles) keeps off the UI
// thread that delivered the call.
TEST_F(Dispatcher, BundleCommandsAnswerFromAnotherThread) {
  for (const char* name : {"ota_status", "ota_confirm", "ota_apply"}) {
    // The reply is built by hand because its callback has to note the thread it runs on. The
    // callback holds this promise by reference, so the wait below must come before the end of the
    // loop's body.
    std::promise<std::thread::id> answered_on;
    auto c = shell::command_call{name, json::object(), "main",
                                 shell::reply(m_ui, 1, [&answered_on](const std::string&) {
                                   answered_on.set_value(std::this_thread::get_id());
                                 })};
    ASSERT_TRUE(m_dispatcher.dispatch_command(c));
    auto thread = answered_on.get_future();
    // The time limit turns an answer that never comes into a failure instead of a test that hangs.
    ASSERT_EQ(thread.wait_for(std::chrono::seconds(5)), std::future_status::ready) << name;
    EXPECT_NE(thread.get(), std::this_thread::get_id()) << name;
  }
}

TEST_F(Dispatcher, OtaConfirmThatCannotWriteTheStateFailsAndRemovesNothing) {
  testing::write_file(m_bundles.bundle_dir("old") / "index.html", "<p>old</p>");
  // A folder where the state is written first: every write fails.
  std::filesystem::create_directories(m_bundles.dir() / "state.json.tmp" / "x");
  ::testing::internal::CaptureStderr();
  json answer = call("ota_confirm");
  ::testing::internal::GetCapturedStderr();
  // Stops here when there is no error text, since the next line reads it as a string and would
  // throw on null.
  ASSERT_TRUE(answer.contains("err")) << answer;
  EXPECT_TRUE(answer["err"].get<std::string>().starts_with("the bundle state was not written: "))
      << answer;
  // No state names this bundle, so a confirmation that went on after the failed write would have
  // removed it.
  EXPECT_TRUE(std::filesystem::exists(m_bundles.bundle_dir("old")));
}

TEST_F(Dispatcher, OpenLinkOpensAndAnswersNull) {
  EXPECT_EQ(call("open_link", {{"url", "https://example.com/"}})["ok"], nullptr);
  EXPECT_EQ(m_opener.opened, std::vector<std::string>{"https://example.com/"});
}

struct bad_link_case {
  const char* name;
  json args;
  const char* error;
};

void PrintTo(const bad_link_case& c, std::ostream* out) { *out << c.name; }

class OpenLinkRefusal : public Dispatcher, public ::testing::WithParamInterface<bad_link_case> {};

TEST_P(OpenLinkRefusal, RejectsAndOpensNothing) {
  EXPECT_EQ(call("open_link", GetParam().args)["err"], GetParam().error);
  EXPECT_TRUE(m_opener.opened.empty());
}

// A null url counts as missing, and another type gets its own text. These two are refused for the
// command's arguments and name the command; a string that is no acceptable link gets the link
// rule's own text without that prefix.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OpenLinkRefusal,
    ::testing::Values(bad_link_case{"no_url", json::object(), "command open_link: missing argument url"},
                      bad_link_case{"null_url", {{"url", nullptr}},
                                    "command open_link: missing argument url"},
                      bad_link_case{"number_url", {{"url", 7}},
                                    "command open_link: argument url must be a string"},
                      bad_link_case{"refused_url", {{"url", "file:///etc/passwd"}},
                                    "link không hợp lệ"},
                      bad_link_case{"url_with_blank_and_line_break",
                                    {{"url", "https://example.invalid/a b\nc"}},
                                    "link không hợp lệ"}),
    testing::case_name());

class TaskCommand : public Dispatcher, public ::testing::WithParamInterface<const char*> {};

TEST_P(TaskCommand, RunsOnATaskWorkerAndAnswersFromThere) {
  json answer = call(GetParam());
  EXPECT_EQ(answer["ok"], (json{{"ran", GetParam()}}));
  // The answer has arrived by now and the body noted its thread before answering, so this reads
  // the value of this very call.
  EXPECT_NE(m_task_thread.load(), std::this_thread::get_id());
}

// A returned error is meant for the player and gets no prefix, unlike an exception.
TEST_P(TaskCommand, RejectsWithTheBodysErrorTextUnchanged) {
  EXPECT_EQ(call(GetParam(), {{"fail", "mã băm không khớp"}})["err"], "mã băm không khớp");
}

// An exception must not be lost on the worker, or the page would wait for its answer in vain. The
// command's name goes in front, as in "save_image failed: basic_string::_M_create".
TEST_P(TaskCommand, ABodyThatThrowsStillAnswersWithTheText) {
  EXPECT_EQ(call(GetParam(), {{"throw", "basic_string::_M_create"}})["err"],
            std::string(GetParam()) + " failed: basic_string::_M_create");
}

INSTANTIATE_TEST_SUITE_P(Names, TaskCommand,
                         ::testing::Values("api_fetch", "save_image", "ota_install",
                                           "native_update"),
                         testing::case_name());

class UnknownCommand : public Dispatcher, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnknownCommand, IsLeftForTheBridgeToRefuse) {
  page_answer answer;
  auto c = make_call(m_ui, GetParam(), json::object(), answer);
  EXPECT_FALSE(m_dispatcher.dispatch_command(c));
  // Returning false leaves the reply to the caller, so the dispatcher must not have answered as
  // well; a wait of zero only looks whether it has.
  EXPECT_EQ(answer.future.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
}

// Near misses in case, blanks and single letters: a name has to match exactly, with no trimming
// and no matching by prefix.
INSTANTIATE_TEST_SUITE_P(Names, UnknownCommand,
                         ::testing::Values("OTA_STATUS", "ota_status ", " ota_status", "ota_statu",
                                           "open_links", "api_fetch2", "", "sql:load"),
                         testing::case_name());

}  // namespace
}  // namespace quenvale
