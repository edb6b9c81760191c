/*
 * Drives ota_install from a signed record to a bundle folder that is marked pending, with a local
 * HTTPS rig serving the archive. The order of its checks shows in what each suite expects:
 * arguments, core level, build name, key and signature fail before a request is sent or a folder
 * is made; then come the transfer, the digest, unpacking into a ".tmp" folder, the move into place
 * and the state file. Tests build an archive, sign a record for it and serve both sides from the
 * same bytes, so changing one field singles out one check. The last tests pin the signed message
 * and the digest format that the signature depends on.
 */
#include <gtest/gtest.h>

#include <thread>

#include "shell/async_runtime.hh"
#include "net/base64.hh"
#include "net/digest.hh"
#include "net/http_client.hh"
#include "ota/bundle_signature.hh"
#include "ota/ota_install.hh"
#include "rig/https_rig.hh"
#include "rig/programs.hh"
#include "rig/rig_site.hh"
#include "rig/rig_transport.hh"
#include "rig/zip_maker.hh"
#include "shell/args.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/temp_dir.hh"

namespace quenvale::ota {
namespace {

namespace fs = std::filesystem;
using testing::make_zip;
using testing::openssl_base64;
using testing::openssl_bundle_signature;
using testing::read_file;
using testing::rig_site;
using testing::write_file;
using testing::zip_entry;

const std::string archive_url = "https://cdn.quenvale.test/b/0.2.0.zip";
// The rig's key for the archive: the address without its scheme.
const std::string archive_at = "cdn.quenvale.test/b/0.2.0.zip";

std::string good_bundle() {
  return make_zip({{"index.html", "<!doctype html><title>0.2.0</title>"},
                   {"assets/", "", zip_entry::kind::folder},
                   {"assets/app-9f.js", "boot()"}});
}

// The record as the maker publishes it: signed over build, digest and level.
json record(const std::string& build, const std::string& archive, std::int64_t min_core = 1,
            std::string url = archive_url) {
  // The digest and the signature are derived from the given archive, so a test that downloads must
  // publish the very same bytes.
  std::string digest = net::sha256_hex(archive);
  // Gives for example "0.2.0|<64 hex digits>|1", the form that bundle_message also builds. The url
  // is not part of it, so tests may swap the url and keep a valid signature.
  std::string message = build + "|" + digest + "|" + std::to_string(min_core);
  return json{{"build", build},
              {"url", std::move(url)},
              {"sha256", digest},
              {"sig", openssl_bundle_signature(message)},
              {"minCore", min_core}};
}

class OtaInstall : public ::testing::Test {
protected:
  // The order of the members matters: the paths need the temporary folder, and the store needs the
  // paths.
  OtaInstall() : m_paths(m_root.path()), m_bundles(m_paths) {}

  // The key is that of the rig's signer unless a test passes another one to make the key check
  // fail.
  result<json> install(json args, const std::string& key = rig_site().bundle_key) {
    testing::page_answer unused;
    auto call = testing::make_call(m_ui, "ota_install", std::move(args), unused);
    return ota_install(m_runtime, m_bundles, key, call);
  }

  // Serves `archive` where the record says it is.
  void publish(const std::string& archive) {
    m_rig.on(archive_at, {{"status", 200}, {"body_b64", openssl_base64(archive)}});
  }

  // The names under web/, sorted.
  std::vector<std::string> web_entries() const {
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code a missing folder gives an empty range instead of an exception, so "no web
    // folder" and "nothing in it" look the same to the tests.
    for (const auto& item : fs::directory_iterator(m_bundles.web_dir(), missing)) {
      names.push_back(item.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::temp_dir m_root;
  testing::fixed_paths m_paths;
  bundle_store m_bundles;
  testing::https_rig m_rig;
  testing::immediate_ui m_ui;
  shell::async_runtime m_runtime;
};

TEST_F(OtaInstall, VerifiedBundleIsUnpackedAndLeftPending) {
  // An older pending build is there beforehand. The install must replace that one field and keep
  // "current", the build to which the state still refers.
  write_file(m_bundles.dir() / "state.json", R"({"current":"0.1.8","pending":"0.1.9"})");
  std::string archive = good_bundle();
  publish(archive);
  auto outcome = install(record("0.2.0.20260101", archive));
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_TRUE(outcome->is_null());
  fs::path bundle = m_bundles.bundle_dir("0.2.0.20260101");
  EXPECT_EQ(read_file(bundle / "index.html"), "<!doctype html><title>0.2.0</title>");
  EXPECT_EQ(read_file(bundle / "assets/app-9f.js"), "boot()");
  // The single entry also shows that the ".tmp" folder was moved and not copied.
  EXPECT_EQ(web_entries(), std::vector<std::string>{"0.2.0.20260101"});
  bundle_state state = m_bundles.read_state();
  EXPECT_EQ(state.pending, "0.2.0.20260101");
  EXPECT_EQ(state.current, "0.1.8");
}

// A leftover file from an earlier install of the same build must vanish, so the old folder is
// replaced and not merged with the new one.
TEST_F(OtaInstall, ReplacesAnExistingFolderOfTheSameBuild) {
  write_file(m_bundles.bundle_dir("0.2.0") / "stale.js", "old");
  std::string archive = good_bundle();
  publish(archive);
  ASSERT_TRUE(install(record("0.2.0", archive)));
  EXPECT_FALSE(fs::exists(m_bundles.bundle_dir("0.2.0") / "stale.js"));
  EXPECT_TRUE(fs::exists(m_bundles.bundle_dir("0.2.0") / "index.html"));
}

TEST_F(OtaInstall, ArchiveMayComeFromAnotherHostThroughRedirects) {
  std::string archive = good_bundle();
  m_rig.on(archive_at,
           {{"status", 302},
            {"headers", json::array({json::array({"Location", "https://other.test/z.zip"})})}});
  // Another host may deliver the bytes because the signed digest, not the address, decides whether
  // they are accepted.
  m_rig.on("other.test/z.zip", {{"status", 200}, {"body_b64", openssl_base64(archive)}});
  auto outcome = install(record("0.2.0", archive));
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_EQ(m_bundles.read_state().pending, "0.2.0");
}

// --- refused before anything is downloaded or written

struct refusal_case {
  const char* name;
  // A function and not a value, so that zipping and signing happen when the test runs and not
  // while gtest collects its cases.
  std::function<json()> args;
  // A predicate, because some texts are known in full and others only by their beginning.
  std::function<bool(const std::string&)> error_is;
  // Stands last so that cases which use the rig's own key can leave it out.
  std::string key = rig_site().bundle_key;
};

void PrintTo(const refusal_case& c, std::ostream* out) { *out << c.name; }

auto exactly(std::string text) {
  // Captures the text by value, because the lambda outlives this call.
  return [text](const std::string& error) { return error == text; };
}
auto starting(std::string text) {
  return [text](const std::string& error) { return error.starts_with(text); };
}

json good_record() { return record("0.2.0", good_bundle()); }

// Works on its own copy and leaves "sig" as it was, so a changed build, digest or level no longer
// fits the signature.
json changed(json args, const char* key, json value) {
  args[key] = std::move(value);
  return args;
}

json without(json args, const char* key) {
  args.erase(key);
  return args;
}

class OtaInstallRefuses : public OtaInstall, public ::testing::WithParamInterface<refusal_case> {};

// Nothing is published, and the request list must stay empty. The store's folder must not even
// have been created.
TEST_P(OtaInstallRefuses, BeforeDownloading) {
  auto outcome = install(GetParam().args(), GetParam().key);
  ASSERT_FALSE(outcome);
  EXPECT_TRUE(GetParam().error_is(outcome.error_text())) << outcome.error_text();
  EXPECT_TRUE(m_rig.requests().empty());
  EXPECT_FALSE(fs::exists(m_bundles.dir()));
}

const std::string bad_build = "mã bản sai";

// The records with bad build names or a level of 2 are signed correctly, so it is not the
// signature that refuses them. A build name becomes a folder name, hence no separators, no colon
// and no "..", not even inside a name as in "0.2..0". The signature_of cases do the opposite: each
// value is well formed but differs from the signed one, such as level 0 against a signed 1.
INSTANTIATE_TEST_SUITE_P(
    Records, OtaInstallRefuses,
    ::testing::Values(
        refusal_case{"core_level_too_high", [] { return record("0.2.0", good_bundle(), 2); },
                     exactly("cần cập nhật app trên kho ứng dụng")},
        refusal_case{"build_empty", [] { return record("", good_bundle()); }, exactly(bad_build)},
        refusal_case{"build_dot", [] { return record(".", good_bundle()); }, exactly(bad_build)},
        refusal_case{"build_parent", [] { return record("..", good_bundle()); },
                     exactly(bad_build)},
        refusal_case{"build_double_dot_inside", [] { return record("0.2..0", good_bundle()); },
                     exactly(bad_build)},
        refusal_case{"build_slash", [] { return record("a/b", good_bundle()); },
                     exactly(bad_build)},
        refusal_case{"build_backslash", [] { return record("a\\b", good_bundle()); },
                     exactly(bad_build)},
        refusal_case{"build_colon", [] { return record("c:b", good_bundle()); },
                     exactly(bad_build)},
        refusal_case{"signature_not_base64",
                     [] { return changed(good_record(), "sig", "not base64!"); },
                     starting("invalid Base64: ")},
        refusal_case{
            "signature_of_63_bytes",
            [] { return changed(good_record(), "sig", openssl_base64(std::string(63, 'x'))); },
            exactly("an Ed25519 signature is 64 bytes, not 63")},
        refusal_case{"signature_of_another_build",
                     [] { return changed(good_record(), "build", "0.2.1"); },
                     exactly("chữ ký không hợp lệ")},
        refusal_case{"signature_of_another_level",
                     [] { return changed(good_record(), "minCore", 0); },
                     exactly("chữ ký không hợp lệ")},
        refusal_case{"signature_of_another_digest",
                     [] { return changed(good_record(), "sha256", std::string(64, '0')); },
                     exactly("chữ ký không hợp lệ")},
        refusal_case{"key_not_base64", good_record, starting("invalid Base64: "), "#"},
        refusal_case{"key_of_31_bytes", good_record, exactly("khoá sai"),
                     "a2tra2tra2tra2tra2tra2tra2tra2tra2tra2traw=="},
        refusal_case{"build_without_key", good_record, exactly("khoá sai"), ""}),
    testing::case_name{});

// The level must fit 32 bits without a sign: 4294967296 is 2^32, one above the largest value
// allowed. The expected texts come from the shell's own helpers, so they follow any change of
// wording there.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OtaInstallRefuses,
    ::testing::Values(
        refusal_case{"missing_build", [] { return without(good_record(), "build"); },
                     exactly(shell::missing_argument_text("ota_install", "build"))},
        refusal_case{"sha256_not_text", [] { return changed(good_record(), "sha256", 5); },
                     exactly(shell::mistyped_argument_text("ota_install", "sha256", "a string"))},
        refusal_case{"missing_min_core", [] { return without(good_record(), "minCore"); },
                     exactly(shell::missing_argument_text("ota_install", "minCore"))},
        refusal_case{"negative_min_core", [] { return changed(good_record(), "minCore", -1); },
                     exactly(shell::mistyped_argument_text("ota_install", "minCore",
                                                           "an unsigned 32-bit integer"))},
        refusal_case{"min_core_above_32_bits",
                     [] { return changed(good_record(), "minCore", 4294967296LL); },
                     exactly(shell::mistyped_argument_text("ota_install", "minCore",
                                                           "an unsigned 32-bit integer"))}),
    testing::case_name{});

// --- download and digest

TEST_F(OtaInstall, UpperCaseDigestVerifiesButNeverMatches) {
  std::string archive = good_bundle();
  publish(archive);
  std::string upper = net::sha256_hex(archive);
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  json args = record("0.2.0", archive);
  args["sha256"] = upper;
  // Signed again over the upper-case digest, so the signature check passes. The computed digest is
  // lower-case and the comparison exact, so the install fails after the one download.
  args["sig"] = openssl_bundle_signature("0.2.0|" + upper + "|1");
  auto outcome = install(args);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "mã băm không khớp");
  EXPECT_EQ(m_rig.requests().size(), 1u);
  EXPECT_TRUE(web_entries().empty());
}

TEST_F(OtaInstall, ArchiveOver64MiBIsCutAndFailsItsDigest) {
  // The signed digest covers the whole file, the computed one its first 64 MiB.
  std::string archive(65 << 20, 'z');
  m_rig.on(archive_at, {{"status", 200}, {"body_repeat", {{"text", "z"}, {"count", 65 << 20}}}});
  auto outcome = install(record("0.2.0", archive));
  ASSERT_FALSE(outcome);
  // There is no error text of its own for an archive that is too large; the cut shows up only as a
  // digest that does not match.
  EXPECT_EQ(outcome.error_text(), "mã băm không khớp");
}

// Each case sets the first address or the rig's answer, and the record around them is otherwise
// valid.
struct download_case {
  const char* name;
  std::string url;
  json answer;  // at archive_at
  std::string error;
};

void PrintTo(const download_case& c, std::ostream* out) { *out << c.name; }

class OtaInstallDownload : public OtaInstall,
                           public ::testing::WithParamInterface<download_case> {};

TEST_P(OtaInstallDownload, FailsWithTheTransfersText) {
  if (!GetParam().answer.is_null()) m_rig.on(archive_at, GetParam().answer);
  // The target of the plain redirect does answer, so a client that followed it would get a body,
  // and the failure would then carry another text.
  m_rig.on("cdn.quenvale.test/plain", {{"status", 200}, {"body", "leak"}});
  auto outcome = install(record("0.2.0", good_bundle(), 1, GetParam().url));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), GetParam().error);
  EXPECT_TRUE(web_entries().empty());
}

// The inner json::array calls keep the header as a list; a bare pair of two strings could be taken
// for an object with one key.
json redirect_to(const std::string& location) {
  return {{"status", 301}, {"headers", json::array({json::array({"Location", location})})}};
}

// The https rule covers the first address and each redirect target alike, so both give the same
// text. HTTP errors carry the transfer's own message with the status in it.
INSTANTIATE_TEST_SUITE_P(
    Failures, OtaInstallDownload,
    ::testing::Values(
        download_case{
            "not_found", archive_url, {{"status", 404}}, "The requested URL returned error: 404"},
        download_case{"server_error",
                      archive_url,
                      {{"status", 503}},
                      "The requested URL returned error: 503"},
        download_case{"plain_http", "http://cdn.quenvale.test/b/0.2.0.zip", nullptr,
                      "chỉ tải qua https"},
        download_case{"file_scheme", "file:///etc/passwd", nullptr, "chỉ tải qua https"},
        download_case{"ftp_scheme", "ftp://cdn.quenvale.test/b.zip", nullptr, "chỉ tải qua https"},
        download_case{"redirect_to_http", archive_url,
                      redirect_to("http://cdn.quenvale.test/plain"), "chỉ tải qua https"},
        download_case{"redirect_to_file", archive_url, redirect_to("file:///etc/passwd"),
                      "chỉ tải qua https"}),
    testing::case_name{});

TEST_F(OtaInstall, ServerThatDripsBelowOneKiBPerSecondIsCutOff) {
  // The window is cut to 2 s to keep the test short. The server sends 100 bytes each 0.5 s, about
  // 200 bytes per second, so the body would take 500 s.
  testing::transport().stall_window = std::chrono::seconds(2);
  m_rig.on(archive_at, {{"status", 200},
                        {"body_repeat", {{"text", "z"}, {"count", 100'000}}},
                        {"drip", {{"bytes", 100}, {"every", 0.5}}}});
  auto outcome = install(good_record());
  ASSERT_FALSE(outcome);
  EXPECT_TRUE(outcome.error_text().starts_with("Operation too slow")) << outcome.error_text();
}

TEST_F(OtaInstall, DownloadThatOutlastsTheOverallLimitIsCutOff) {
  // At 8192 bytes each 0.2 s the 4 MiB body needs about 102 s, well past this limit of 2 s.
  testing::transport().total = std::chrono::seconds(2);
  // Fast enough for the stall rule (about 40 KiB/s), far too slow to finish.
  m_rig.on(archive_at, {{"status", 200},
                        {"body_repeat", {{"text", "z"}, {"count", 4 << 20}}},
                        {"drip", {{"bytes", 8192}, {"every", 0.2}}}});
  auto outcome = install(good_record());
  ASSERT_FALSE(outcome);
  EXPECT_TRUE(outcome.error_text().starts_with("Operation timed out after"))
      << outcome.error_text();
}

TEST_F(OtaInstall, StopEndsAStalledDownloadAndPlacesNothing) {
  m_rig.on(archive_at, {{"status", 200}, {"stall", 60}, {"body", "PK"}});
  // install blocks this thread until it ends, so the stop has to come from another one. It waits
  // for the request to reach the rig, which makes sure that a running transfer is interrupted and
  // not one that has yet to start.
  std::thread application_ends([this] {
    while (m_rig.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    m_runtime.stop();
  });
  auto outcome = install(good_record());
  // Joined before the first assertion: a failing ASSERT returns at once, and destroying a thread
  // that is still joinable would end the whole program.
  application_ends.join();
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), net::transfer_stopped_text);
  EXPECT_TRUE(web_entries().empty());
  EXPECT_FALSE(m_bundles.read_state().pending);
}

// --- unpacking and moving into place

TEST_F(OtaInstall, ArchiveWithoutIndexAtItsRootLeavesNothing) {
  // An index.html does exist, but one level down in "site/"; only one at the root of the archive
  // counts.
  std::string archive = make_zip({{"site/index.html", "<html>"}, {"site/app.js", "x"}});
  publish(archive);
  auto outcome = install(record("0.2.0", archive));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "gói thiếu index.html");
  EXPECT_TRUE(web_entries().empty());
  // The state equals a default one, so neither field was set.
  EXPECT_EQ(m_bundles.read_state(), bundle_state{});
}

struct unsafe_case {
  const char* name;
  zip_entry bad;
  std::string error;
};

void PrintTo(const unsafe_case& c, std::ostream* out) { *out << c.name; }

class OtaInstallUnsafe : public OtaInstall, public ::testing::WithParamInterface<unsafe_case> {};

TEST_P(OtaInstallUnsafe, ArchiveIsRefusedAndNothingLeavesTheFolder) {
  std::string archive = make_zip({{"index.html", "<html>"}, GetParam().bad});
  publish(archive);
  auto outcome = install(record("0.2.0", archive));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), GetParam().error);
  // The temporary folder is left behind but holds nothing, not even the good index.html that comes
  // first in the archive. This differs from the missing index case, where no folder remains.
  EXPECT_TRUE(fs::is_empty(m_bundles.bundle_dir("0.2.0.tmp")));
  EXPECT_EQ(web_entries(), std::vector<std::string>{"0.2.0.tmp"});
  // Where "../../x" would end up, two levels above web/0.2.0.tmp.
  EXPECT_FALSE(fs::exists(m_bundles.dir() / "x"));
  EXPECT_FALSE(m_bundles.read_state().pending);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OtaInstallUnsafe,
    ::testing::Values(
        unsafe_case{
            "parent", {"../../x", "escaped"}, R"(archive entry "../../x" leaves the folder)"},
        unsafe_case{"absolute", {"/abs", "escaped"}, R"(archive entry "/abs" leaves the folder)"},
        unsafe_case{"symbolic_link",
                    {"assets", "../..", zip_entry::kind::symbolic_link},
                    R"(archive entry "assets" is a symbolic link)"},
        unsafe_case{"encrypted",
                    {"a.js", "x", zip_entry::kind::encrypted_file},
                    R"(archive entry "a.js" is encrypted)"}),
    testing::case_name{});

TEST_F(OtaInstall, StateThatCannotBeWrittenIsAnError) {
  fs::create_directories(m_bundles.dir() / "state.json");  // a folder where the file goes
  std::string archive = good_bundle();
  publish(archive);
  auto outcome = install(record("0.2.0", archive));
  ASSERT_FALSE(outcome);
  // Only the file's name is looked for, as the rest of the text depends on the system's wording.
  EXPECT_NE(outcome.error_text().find("state.json"), std::string::npos) << outcome.error_text();
}

TEST(BundleMessage, JoinsBuildDigestAndLevel) {
  EXPECT_EQ(bundle_message("0.2.0", "ab", 1), "0.2.0|ab|1");
  // An empty digest keeps both separators, so the fields stay in their places. The largest 32-bit
  // level must print as an unsigned number and not as -1.
  EXPECT_EQ(bundle_message("b", "", 4294967295u), "b||4294967295");
}

// The lower-case form matters because ota_install compares digests exactly, as the upper-case test
// above shows.
TEST(Sha256, IsLowerCaseHexadecimal) {
  EXPECT_EQ(net::sha256_hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(net::sha256_hex(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace quenvale::ota
