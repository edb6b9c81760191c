/*
 * Runs the native_update command against a local HTTPS rig and checks when a downloaded installer
 * is started, refused or cleaned up. The fixture points TMPDIR at a folder of its own, so a test
 * can list exactly what the command left there, and it records exit codes instead of ending the
 * process. The published installer is a small shell script that leaves a marker file, which proves
 * that it really ran. The refusal suites share one pattern: an error text, no exit code and an
 * empty temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "shell/async_runtime.hh"
#include "native_update/native_update.hh"
#include "net/digest.hh"
#include "rig/https_rig.hh"
#include "rig/programs.hh"
#include "rig/rig_site.hh"
#include "rig/rig_transport.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/temp_dir.hh"

namespace quenvale::native_update {
namespace {

namespace fs = std::filesystem;
using testing::entries_below;
using testing::openssl_base64;
using testing::read_file;
using testing::rig_site;
using testing::write_file;

const std::string installer_url = "https://api.quenvale.test/tai/windows/Quenvale-0.1.9.exe";
// The same address without its scheme, which is the form under which the rig looks up its answers.
const std::string installer_at = "api.quenvale.test/tai/windows/Quenvale-0.1.9.exe";

class NativeUpdate : public ::testing::Test {
protected:
  // The members exist before this body runs, so m_temporary already has its path.
  NativeUpdate() {
    // The system's temporary folder, as the command finds it.
    setenv("TMPDIR", m_temporary.path().c_str(), 1);
  }
  // Runs before the members are destroyed, so the variable is gone before its folder is. It is
  // removed, not set back to an earlier value.
  ~NativeUpdate() override { unsetenv("TMPDIR"); }

  // Calls the command as the page would, but takes the outcome from the return value, so the
  // page's answer goes unused. The exit callback only notes the code; a real exit would end the
  // test program.
  result<json> update(const std::string& url, const std::string& sha256) {
    testing::page_answer unused;
    auto call =
        testing::make_call(m_ui, "native_update", {{"url", url}, {"sha256", sha256}}, unused);
    return native_update(
        m_runtime, rig_site().host, [this](int code) { m_exit_codes.push_back(code); }, call);
  }

  // An installer that notes how many arguments it got in `marker`.
  std::string installer_writing(const fs::path& marker) {
    // The script writes the count to a ".part" file and renames it afterwards, so a marker that
    // exists is already complete. The path stands in single quotes in the shell text and must not
    // contain one itself.
    return "#!/bin/sh\necho \"$#\" > '" + marker.string() + ".part'\nmv '" + marker.string() +
           ".part' '" + marker.string() + "'\n";
  }

  void publish(const std::string& bytes) {
    // Sent as base64 because a JSON string must be valid UTF-8, which bytes such as "MZ\x90" are
    // not.
    m_rig.on(installer_at, {{"status", 200}, {"body_b64", openssl_base64(bytes)}});
  }

  testing::temp_dir m_temporary;
  // Markers and bait files go here, so that listing m_temporary shows only what the command
  // created.
  testing::temp_dir m_elsewhere;
  testing::https_rig m_rig;
  testing::immediate_ui m_ui;
  shell::async_runtime m_runtime;
  std::vector<int> m_exit_codes;
};

// The installer runs as a process of its own and may finish after update returns. This polls for
// up to 400 * 50 ms = 20 s, and the last check also counts a file that appeared during the final
// sleep.
bool wait_for(const fs::path& file) {
  for (int i = 0; i < 400 && !fs::exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return fs::exists(file);
}

TEST_F(NativeUpdate, CheckedInstallerIsStartedWithoutArgumentsAndTheAppExits) {
  fs::path marker = m_elsewhere.path() / "started";
  std::string installer = installer_writing(marker);
  publish(installer);
  auto outcome = update(installer_url, net::sha256_hex(installer));
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_TRUE(outcome->is_null());
  // Exactly one exit request, with code 0.
  EXPECT_EQ(m_exit_codes, std::vector<int>{0});
  ASSERT_TRUE(wait_for(marker));
  // The script echoes $#, so "0" shows that it was started without arguments.
  EXPECT_EQ(read_file(marker), "0\n");
}

TEST_F(NativeUpdate, InstallerLiesInAPrivateFolderOfItsOwn) {
  std::string installer = installer_writing(m_elsewhere.path() / "started");
  publish(installer);
  ASSERT_TRUE(update(installer_url, net::sha256_hex(installer)));
  auto entries = entries_below(m_temporary.path());
  ASSERT_EQ(entries.size(), 2u);
  // One of the two entries is the folder and the other the file inside it. The folder's path is a
  // prefix of the file's, so it sorts first and std::min picks it.
  fs::path folder = m_temporary.path() / std::min(entries[0], entries[1]);
  fs::path file = folder / "Quenvale-update.exe";
  EXPECT_TRUE(folder.filename().string().starts_with("quenvale-update-"));
  EXPECT_EQ(read_file(file), installer);
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  // The mask keeps only the permission bits. 0700 shuts out other users of a shared temporary
  // folder, and the file needs its execute bit to be started at all.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(NativeUpdate, LinkLeftAtTheFixedNameIsNeitherFollowedNorStarted) {
  // Another user's trap in the shared temporary folder.
  fs::path victim = m_elsewhere.path() / "victim";
  write_file(victim, "precious");
  fs::create_symlink(victim, m_temporary.path() / "Quenvale-update.exe");
  std::string installer = installer_writing(m_elsewhere.path() / "started");
  publish(installer);
  ASSERT_TRUE(update(installer_url, net::sha256_hex(installer)));
  EXPECT_EQ(read_file(victim), "precious");
  // The link must survive as well: the command works in its own new folder and neither replaces
  // nor removes what lies at the fixed name.
  EXPECT_TRUE(fs::is_symlink(m_temporary.path() / "Quenvale-update.exe"));
  EXPECT_TRUE(wait_for(m_elsewhere.path() / "started"));
}

TEST_F(NativeUpdate, UpperCaseDigestIsAccepted) {
  std::string installer = installer_writing(m_elsewhere.path() / "started");
  publish(installer);
  std::string digest = net::sha256_hex(installer);
  // sha256_hex gives lower-case digits, so this passes only if the comparison ignores case.
  // ota_install is stricter and demands an exact match.
  std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);
  auto outcome = update(installer_url, digest);
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_EQ(m_exit_codes, std::vector<int>{0});
}

struct digest_case {
  const char* name;
  std::string sha256;
};

void PrintTo(const digest_case& c, std::ostream* out) { *out << c.name; }

class NativeUpdateDigest : public NativeUpdate,
                           public ::testing::WithParamInterface<digest_case> {};

// The served bytes are the same in each case and only the expected digest varies. The file is
// deleted along with its folder.
TEST_P(NativeUpdateDigest, ThatDiffersRefusesTheFile) {
  publish("MZ-installer");
  auto outcome = update(installer_url, GetParam().sha256);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "tệp tải về bị hỏng, thử lại");
  EXPECT_TRUE(entries_below(m_temporary.path()).empty());
  EXPECT_TRUE(m_exit_codes.empty());
}

// The cut_short case gives the first 63 of the 64 right digits, so a comparison that stops at the
// shorter text would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(
    Digests, NativeUpdateDigest,
    ::testing::Values(digest_case{"empty", ""},
                      digest_case{"of_other_bytes", net::sha256_hex("other")},
                      digest_case{"cut_short", net::sha256_hex("MZ-installer").substr(0, 63)}),
    testing::case_name{});

TEST_F(NativeUpdate, DownloadOver200MiBIsCutAndFailsItsDigest) {
  std::string full(201 << 20, 'i');
  // The rig repeats one letter itself, which avoids passing it 201 MiB as base64. The digest
  // covers the whole body, so a file cut at 200 MiB cannot match it, and the user sees the same
  // text as for a damaged download.
  m_rig.on(installer_at, {{"status", 200}, {"body_repeat", {{"text", "i"}, {"count", 201 << 20}}}});
  auto outcome = update(installer_url, net::sha256_hex(full));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "tệp tải về bị hỏng, thử lại");
}

// The digest matches here, so the command gets as far as starting the file. The system then
// refuses it, and both the file and its folder must go.
TEST_F(NativeUpdate, FileThatCannotBeStartedFailsAndIsRemoved) {
  std::string not_a_program = "MZ\x90 not for this system";
  publish(not_a_program);
  auto outcome = update(installer_url, net::sha256_hex(not_a_program));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "Exec format error");
  EXPECT_TRUE(m_exit_codes.empty());
  EXPECT_TRUE(entries_below(m_temporary.path()).empty());
}

struct refusal_case {
  const char* name;
  std::string url;
  json answer;  // at installer_at
  std::string error;
  // False for links that are refused before any request is sent.
  bool sends = false;
};

void PrintTo(const refusal_case& c, std::ostream* out) { *out << c.name; }

class NativeUpdateRefuses : public NativeUpdate,
                            public ::testing::WithParamInterface<refusal_case> {};

TEST_P(NativeUpdateRefuses, WithItsText) {
  // A null answer leaves the rig without an entry for the installer.
  if (!GetParam().answer.is_null()) m_rig.on(installer_at, GetParam().answer);
  auto outcome = update(GetParam().url, net::sha256_hex("x"));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), GetParam().error);
  // A single request in the redirect case means that the target of the redirect was never asked
  // for.
  EXPECT_EQ(m_rig.requests().size(), GetParam().sends ? 1u : 0u);
  EXPECT_TRUE(m_exit_codes.empty());
  EXPECT_TRUE(entries_below(m_temporary.path()).empty());
}

const std::string bad_link = "link cập nhật không hợp lệ";

INSTANTIATE_TEST_SUITE_P(
    Links, NativeUpdateRefuses,
    ::testing::Values(
        refusal_case{"other_host", "https://other.test/tai/windows/q.exe", nullptr, bad_link},
        refusal_case{"plain_http", "http://api.quenvale.test/tai/windows/q.exe", nullptr, bad_link},
        refusal_case{"capital_scheme", "HTTPS://api.quenvale.test/tai/q.exe", nullptr, bad_link},
        refusal_case{"outside_the_path", "https://api.quenvale.test/api/q.exe", nullptr, bad_link},
        refusal_case{"capital_path", "https://api.quenvale.test/TAI/q.exe", nullptr, bad_link},
        refusal_case{"no_slash_after_path", "https://api.quenvale.test/tai", nullptr, bad_link},
        refusal_case{"longer_host", "https://api.quenvale.test.other.test/tai/q.exe", nullptr,
                     bad_link},
        refusal_case{"port", "https://api.quenvale.test:443/tai/q.exe", nullptr, bad_link}),
    testing::case_name{});

INSTANTIATE_TEST_SUITE_P(
    Downloads, NativeUpdateRefuses,
    ::testing::Values(
        refusal_case{"not_found",
                     installer_url,
                     {{"status", 404}},
                     "The requested URL returned error: 404",
                     true},
        refusal_case{
            "redirect_to_http",
            installer_url,
            {{"status", 302},
             {"headers", json::array({json::array({"Location", "http://api.quenvale.test/x"})})}},
            "chỉ tải qua https",
            true}),
    testing::case_name{});

TEST_F(NativeUpdate, StalledServerTimesOut) {
  // Shortened so that the test need not wait for the server to stop stalling.
  testing::transport().total = std::chrono::milliseconds(1000);
  m_rig.on(installer_at, {{"status", 200}, {"stall", 10}});
  auto outcome = update(installer_url, net::sha256_hex(""));
  ASSERT_FALSE(outcome);
  // Only the beginning is compared, because the text goes on with the measured time, which varies
  // between runs.
  EXPECT_TRUE(outcome.error_text().starts_with("Operation timed out after"))
      << outcome.error_text();
}

}  // namespace
}  // namespace quenvale::native_update
