// The real executable in a virtual display: its window, and a page of an
// installed bundle that calls the shell the way the game does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "loopback_server.hh"
#include "shell/json.hh"
#include "shell_process.hh"
#include "support/temp_dir.hh"

namespace quenvale::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr std::chrono::seconds page_timeout{60};

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

class Desktop : public ::testing::Test {
protected:
  fs::path data_dir() const { return m_home.path() / "data" / "com.quenvale.app"; }
  fs::path config_dir() const { return m_home.path() / "config" / "com.quenvale.app"; }

  // The probe page waits as a pending bundle, so the shell's start-up step
  // must promote it before the first page load for the page to run at all.
  void install_probe(const loopback_server& server, bool pending,
                     const char* page = "index.html") {
    fs::path bundle = data_dir() / "ota" / "web" / "probe-1";
    fs::path fixture = QUENVALE_PROBE_DIR;
    write_file(bundle / "index.html", read_file(fixture / page));
    for (const char* file : {"probe.js", "probe-worker.js", "save-dialog.js"}) {
      write_file(bundle / file, read_file(fixture / file));
    }
    write_file(bundle / "probe-config.json", to_json_text(json{{"port", server.port()}}));
    if (pending) {
      write_file(data_dir() / "ota" / "state.json",
                 R"({"current":null,"previous":null,"pending":"probe-1","trial":null})");
    }
  }

  json main_report(loopback_server& server) {
    auto report = server.wait_for_report("main", page_timeout);
    if (!report) throw std::runtime_error("the probe page sent no report");
    return json::parse(*report);
  }

  temp_dir m_home;
};

TEST_F(Desktop, WindowHasItsTitleSizeAndMinimum) {
  shell_process shell(m_home.path());
  std::string window = first_line(run_command(
      "timeout 30 xdotool search --sync --onlyvisible --name '^Quenvale$' 2>/dev/null"));
  ASSERT_FALSE(window.empty()) << "no visible window titled Quenvale";
  EXPECT_THAT(run_command("xdotool getwindowgeometry " + window), HasSubstr("Geometry: 1280x800"));
  std::string properties = run_command("xprop -id " + window + " WM_NORMAL_HINTS WM_CLASS");
  EXPECT_THAT(properties, HasSubstr("program specified minimum size: 960 by 600"));
  EXPECT_THAT(properties, HasSubstr("\"com.quenvale.app\""));
  EXPECT_EQ(shell.stop(), 0);
}

TEST_F(Desktop, PageOfThePromotedBundleGetsTheShellsAnswers) {
  loopback_server server(QUENVALE_PROBE_DIR);
  install_probe(server, true);
  shell_process shell(m_home.path());
  json got = main_report(server);

  EXPECT_EQ(got["origin"], "qnvl://localhost");
  EXPECT_EQ(got["secure"], true);
  EXPECT_EQ(got["subtle"], "object");
  EXPECT_EQ(got["worker"], "ran, crypto.subtle object");
  EXPECT_EQ(got["indexedDb"], "opened");
  EXPECT_EQ(to_json_text(got["otaStatus"]),
            R"({"ok":{"core":1,"current":"probe-1","pending":null,"trial":"probe-1"}})");
  EXPECT_EQ(got["version"], json::parse(R"({"ok":"0.1.8"})"));
  EXPECT_EQ(got["load"], json::parse(R"({"ok":"sqlite:qnvl.db"})"));
  EXPECT_EQ(got["loadOther"]["err"],
            "database sqlite:other.db cannot be loaded: only sqlite:qnvl.db is kept");
  EXPECT_EQ(got["execute"], json::parse(R"({"ok":[1,1]})"));
  EXPECT_EQ(got["migration"], json::parse(R"({"err":"no such table: missing"})"));
  EXPECT_EQ(to_json_text(got["select"]), R"({"ok":[{"slot":"a","day":3}]})");
  EXPECT_EQ(got["notification"], json::parse(R"({"ok":true})"));
  EXPECT_EQ(got["dialog"], json::parse(R"({"err":"command dialog:save not allowed"})"));
  EXPECT_EQ(got["upperCase"], json::parse(R"({"err":"command OTA_STATUS not found"})"));
  EXPECT_EQ(got["openLinkWithoutUrl"],
            json::parse(R"({"err":"command open_link: missing argument url"})"));
  EXPECT_EQ(got["confirm"], json::parse(R"({"ok":null})"));
  EXPECT_TRUE(fs::exists(config_dir() / "qnvl.db"));
}

TEST_F(Desktop, PagesOfOtherOriginsCannotReachTheShell) {
  loopback_server server(QUENVALE_PROBE_DIR);
  install_probe(server, true);
  shell_process shell(m_home.path());
  std::string origin = "http://localhost:" + std::to_string(server.port());
  // First a frame inside the game's page, then the window itself, which the
  // guard lets go to a localhost address.
  for (const char* page : {"frame", "outside"}) {
    auto report = server.wait_for_report(page, page_timeout);
    ASSERT_TRUE(report) << page << " sent no report";
    EXPECT_EQ(to_json_text(json::parse(*report)),
              to_json_text(json{{"origin", origin},
                                {"bridge", "undefined"},
                                {"handler", "undefined"},
                                {"replied", false}}))
        << page;
  }
}

TEST_F(Desktop, PageStorageAndTheDatabaseSurviveARestart) {
  {
    loopback_server server(QUENVALE_PROBE_DIR);
    install_probe(server, true);
    shell_process shell(m_home.path());
    EXPECT_EQ(main_report(server)["runs"], 1);
    EXPECT_EQ(shell.stop(), 0);
  }
  loopback_server server(QUENVALE_PROBE_DIR);
  install_probe(server, false);
  shell_process shell(m_home.path());
  json got = main_report(server);
  EXPECT_EQ(got["runs"], 2);
  // Confirmed by the first run, so not rolled back at this start.
  EXPECT_EQ(to_json_text(got["otaStatus"]),
            R"({"ok":{"core":1,"current":"probe-1","pending":null,"trial":null}})");
  EXPECT_EQ(to_json_text(got["select"]), R"({"ok":[{"slot":"a","day":3}]})");
  EXPECT_TRUE(fs::exists(data_dir() / "webview" / "localstorage"));
}

TEST_F(Desktop, ClosesWhileThePictureDialogIsOpen) {
  loopback_server server(QUENVALE_PROBE_DIR);
  install_probe(server, true, "save-dialog.html");
  shell_process shell(m_home.path());
  ASSERT_TRUE(server.wait_for_report("asked", page_timeout)) << "the page sent no report";
  // The chooser opens on its own window; the task of save_image waits for it.
  EXPECT_FALSE(first_line(run_command("timeout 30 xdotool search --sync --onlyvisible "
                                      "--class 'quenvale|com.quenvale.app' 2>/dev/null"))
                   .empty());
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // Not killed: the waiting task ends once the dialog's answer is dropped.
  EXPECT_EQ(shell.stop(), 0);
}

}  // namespace
}  // namespace quenvale::testing
