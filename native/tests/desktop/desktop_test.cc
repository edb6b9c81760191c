// The real executable in a virtual display: its window, and a page of an
// installed bundle that calls the shell the way the game does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "loopback_server.hh"
#include "net/digest.hh"
#include "rig/https_rig.hh"
#include "rig/programs.hh"
#include "rig/rig_transport.hh"
#include "shell/json.hh"
#include "shell_process.hh"
#include "support/temp_dir.hh"
#include "x11_window.hh"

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

  fs::path bundle_dir() const { return data_dir() / "ota" / "web" / "probe-1"; }

  // The probe page waits as a pending bundle, so the shell's start-up step
  // must promote it before the first page load for the page to run at all.
  // `config` is added to what the page reads from probe-config.json.
  void install_probe(const loopback_server& server, bool pending,
                     const char* page = "index.html", json config = json::object()) {
    fs::path bundle = bundle_dir();
    fs::path fixture = QUENVALE_PROBE_DIR;
    write_file(bundle / "index.html", read_file(fixture / page));
    write_file(bundle / "frame.html", read_file(fixture / "frame.html"));
    for (const auto& file : fs::directory_iterator(fixture)) {
      if (file.path().extension() == ".js") write_file(bundle / file.path().filename(), read_file(file.path()));
    }
    config["port"] = server.port();
    write_file(bundle / "probe-config.json", to_json_text(config));
    if (pending) {
      write_file(data_dir() / "ota" / "state.json",
                 R"({"current":null,"previous":null,"pending":"probe-1","trial":null})");
    }
  }

  json main_report(loopback_server& server, const std::string& name = "main") {
    auto report = server.wait_for_report(name, page_timeout);
    if (!report) throw std::runtime_error("the probe page sent no " + name + " report");
    return json::parse(*report);
  }

  // A browser of the test's own as the system's handler of web links: it
  // writes each address it is handed to a line of opened.txt. It is found on
  // PATH, through the desktop entry and default the per-user folders hold.
  std::vector<std::string> stand_in_browser() {
    fs::path bin = m_home.path() / "bin";
    write_file(bin / "quenvale-test-browser",
               "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened_file().string() + "'\n");
    fs::permissions(bin / "quenvale-test-browser", fs::perms::owner_all);
    write_file(m_home.path() / "data" / "applications" / "quenvale-test-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Stand-in browser\n"
               "Exec=quenvale-test-browser %u\nNoDisplay=true\n"
               "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    write_file(m_home.path() / "config" / "mimeapps.list",
               "[Default Applications]\nx-scheme-handler/http=quenvale-test-browser.desktop\n"
               "x-scheme-handler/https=quenvale-test-browser.desktop\n");
    return {"PATH=" + bin.string() + ":" + std::getenv("PATH")};
  }
  fs::path opened_file() const { return m_home.path() / "opened.txt"; }
  std::string opened() const { return fs::exists(opened_file()) ? read_file(opened_file()) : ""; }

  // The X id of the shell's window, once it shows.
  static std::string main_window() {
    return first_line(run_command(
        "timeout 30 xdotool search --sync --onlyvisible --name '^Quenvale$' 2>/dev/null"));
  }

  temp_dir m_home;
};

TEST_F(Desktop, WindowHasItsTitleSizeAndMinimum) {
  shell_process shell(m_home.path());
  std::string window = main_window();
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

// The relay and the bridge object live in the top frame alone: a frame of
// the game's own page gets neither, and its request goes unanswered.
TEST_F(Desktop, FramesCannotReachTheShell) {
  loopback_server server(QUENVALE_PROBE_DIR);
  install_probe(server, true);
  shell_process shell(m_home.path());
  auto report = server.wait_for_report("frame", page_timeout);
  ASSERT_TRUE(report) << "the frame sent no report";
  EXPECT_EQ(to_json_text(json::parse(*report)),
            to_json_text(json{{"origin", "qnvl://localhost"},
                              {"bridge", "undefined"},
                              {"handler", "undefined"},
                              {"replied", false}}));
}

// Frames, scripts and made-up clicks open nothing and keep the window on the
// game; the player's own click on a link opens it, once.
TEST_F(Desktop, OnlyThePlayersClickOpensAnOutsideLink) {
  loopback_server server(QUENVALE_PROBE_DIR);
  install_probe(server, true, "guard.html");
  shell_process shell(m_home.path(), stand_in_browser());
  std::string window = main_window();
  ASSERT_FALSE(window.empty());
  json got = main_report(server, "guarded");
  EXPECT_EQ(got["href"], "qnvl://localhost/");
  EXPECT_EQ(got["frames"], 10);
  EXPECT_FALSE(server.wait_for_report("outside", std::chrono::seconds(1)))
      << "the window showed a page on localhost";
  // The stand-in starts on its own; give any hand-off time to arrive.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(opened(), "");

  // The link fills the page's top-left corner.
  run_command("xdotool mousemove --window " + window + " 200 150 click 1");
  for (int waited = 0; waited < 100 && opened().empty(); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(opened(), "https://example.test/clicked\n");
  EXPECT_EQ(shell.stop(), 0);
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

// What a script of the game's own page could try, from inside the window.
TEST_F(Desktop, PageCannotCrashTheShellOrReachPastItsFiles) {
  loopback_server server(QUENVALE_PROBE_DIR);
  temp_dir outside;
  install_probe(server, true, "hardening.html", {{"outside", outside.path().string()}});
  write_file(bundle_dir() / "sp ace.txt", "space");
  write_file(bundle_dir() / "tệp.txt", "tệp");
  write_file(outside.path() / "passwd", "root:x:0:0");
  fs::create_directory_symlink(outside.path(), bundle_dir() / "dirlink");
  shell_process shell(m_home.path());
  json got = main_report(server, "hardening");

  EXPECT_EQ(got["deep"], (json{{"id", "deep"}, {"err", "bridge request nested deeper than 128 levels"}}));
  EXPECT_EQ(got["aliveAfterDeep"], json::parse(R"({"ok":"0.1.8"})"));
  auto refused = [](const char* what) {
    return json{{"err", std::string(what) + " is refused: the game's SQL stays inside its own database"}};
  };
  EXPECT_EQ(got["attach"], refused("ATTACH"));
  EXPECT_EQ(got["vacuumInto"], refused("VACUUM"));
  EXPECT_EQ(got["loadExtension"], refused("load_extension"));
  EXPECT_EQ(got["secondFails"]["err"], "the query has more placeholders than the 1 values given");
  EXPECT_EQ(got["atomicRows"], json::parse(R"({"ok":[{"n":0}]})"));
  auto lone_surrogate = json{
      {"err", "malformed bridge request: a text in it holds a lone surrogate (half of a UTF-16 pair)"}};
  EXPECT_EQ(got["loneSurrogate"], lone_surrogate);
  EXPECT_EQ(got["loneSurrogateInsert"], lone_surrogate);
  EXPECT_EQ(got["aliveAfterSurrogates"], json::parse(R"({"ok":"0.1.8"})"));
  EXPECT_EQ(got["writableSchema"]["err"],
            "PRAGMA writable_schema may only be read: the game's SQL never changes the database's "
            "settings");
  EXPECT_EQ(got["journalOff"]["err"],
            "PRAGMA journal_mode may only be read: the game's SQL never changes the database's "
            "settings");
  EXPECT_EQ(got["integrity"], json::parse(R"({"ok":[{"integrity_check":"ok"}]})"));
  EXPECT_EQ(got["runaway"], json::parse(R"({"err":"the query ran longer than 10 s and was stopped"})"));
  EXPECT_EQ(got["afterRunaway"], json::parse(R"({"ok":[{"one":1}]})"));
  auto not_found = json{{"status", 404}, {"body", "not found"}};
  EXPECT_EQ(got["missingScript"], not_found);
  EXPECT_EQ(got["missingPicture"], not_found);
  EXPECT_EQ(got["missingDeepStyle"], not_found);
  EXPECT_EQ(got["builtInOnly"], not_found);
  EXPECT_EQ(got["space"], (json{{"status", 200}, {"body", "space"}}));
  EXPECT_EQ(got["vietnamese"], (json{{"status", 200}, {"body", "tệp"}}));
  EXPECT_EQ(got["throughLink"]["body"].get<std::string>().find("root:"), std::string::npos);
  EXPECT_EQ(entries_below(outside.path()), std::vector<std::string>{"passwd"});
  EXPECT_EQ(shell.stop(), 0);
}

// A bundle download whose server answers nothing: closing the window ends
// the process at once, and the next start clears what an installation left.
TEST_F(Desktop, ClosesPromptlyDuringAStalledDownload) {
  https_rig rig;
  rig.on("cdn.quenvale.test/b/0.2.0.zip", {{"status", 200}, {"stall", 600}, {"body", "PK"}});
  std::string digest = net::sha256_hex("an archive that never arrives");
  json record{{"build", "0.2.0"},
              {"url", "https://cdn.quenvale.test/b/0.2.0.zip"},
              {"sha256", digest},
              {"sig", openssl_bundle_signature("0.2.0|" + digest + "|1")},
              {"minCore", 1}};
  loopback_server server(QUENVALE_PROBE_DIR);
  install_probe(server, true, "download.html", {{"record", record}});
  // The rig routes every host to "::127.0.0.1:<port>".
  const std::string& route = transport().connect_to;
  std::vector<std::string> to_the_rig{"QUENVALE_RIG_CA=" + transport().ca_file,
                                      "QUENVALE_RIG_PORT=" + route.substr(route.rfind(':') + 1)};
  fs::path unfinished = data_dir() / "ota" / "web" / "0.2.0.tmp";
  {
    shell_process shell(m_home.path(), to_the_rig, QUENVALE_RIG_SHELL);
    std::string window = main_window();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(server.wait_for_report("installing", page_timeout));
    for (int waited = 0; waited < 300 && rig.requests().empty(); ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(rig.requests().size(), 1u) << "the download did not start";
    // As an installation interrupted while it unpacks would leave it.
    write_file(unfinished / "index.html", "<p>half");

    auto asked = std::chrono::steady_clock::now();
    ask_window_to_close(window);
    auto code = shell.wait_for_exit(std::chrono::seconds(30));
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - asked);
    EXPECT_EQ(code, 0);
    // The exit took a fraction of a second where the download was stopped;
    // waiting for the download would take its 30 s stall limit. How fast is
    // a figure, not a test: the bound only tells one from the other on a
    // busy machine.
    RecordProperty("close_ms", static_cast<int>(took.count()));
    EXPECT_LT(took, std::chrono::seconds(10)) << took.count() << " ms";
  }
  shell_process again(m_home.path(), to_the_rig, QUENVALE_RIG_SHELL);
  ASSERT_FALSE(main_window().empty());
  EXPECT_FALSE(fs::exists(unfinished));
  EXPECT_EQ(again.stop(), 0);
}

}  // namespace
}  // namespace quenvale::testing
