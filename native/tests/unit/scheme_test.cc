/*
 * Tests how the app's own scheme turns a request into a file, from the path rules up to the
 * handler that runs beside a live UI loop. A request is answered either from an installed bundle
 * on disk or from the embedded asset table, and the suites plant files with different text in each
 * so that the body shows which one answered. The bundle suites write build b7 and a state.json
 * into a temporary folder, then plant odd names, links, a pipe or broken states there. The last
 * tests go through full URIs, first with many requests on a worker runtime and then with direct
 * calls.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "app/scheme_server.hh"
#include "ota/bundle_store.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/fixture_assets.hh"
#include "support/loop_ui.hh"
#include "support/temp_dir.hh"

namespace quenvale {
namespace {

using testing::fixed_paths;
using testing::temp_dir;
using testing::write_file;

constexpr const char* html = "text/html; charset=utf-8";
constexpr const char* script = "text/javascript; charset=utf-8";
constexpr const char* octets = "application/octet-stream";
constexpr const char* plain = "text/plain";

// These must match the fixture assets byte for byte, final newline included. The bundle's pages
// say "bundle" where these say "embedded".
constexpr const char* embedded_index = "<p>embedded index</p>\n";
constexpr const char* embedded_about = "<p>embedded about</p>\n";
constexpr const char* embedded_tam_su = "<p>embedded tam su</p>\n";

// --- content types

struct type_case {
  const char* path;
  const char* type;
};

class ContentType : public ::testing::TestWithParam<type_case> {};

TEST_P(ContentType, FollowsTheLastExtension) {
  EXPECT_EQ(content_type_for(GetParam().path), GetParam().type);
}

// The match is case-sensitive and looks only at the last extension of the file name: "x.PNG" is
// unknown, "archive.tar.gz" is judged by "gz", and the dot in "a.b/file" belongs to the folder and
// does not count.
INSTANTIATE_TEST_SUITE_P(
    Extensions, ContentType,
    ::testing::Values(type_case{"assets/index-x.js", script}, type_case{"m.mjs", script},
                      type_case{"a.css", "text/css; charset=utf-8"}, type_case{"index.html", html},
                      type_case{"version.json", "application/json"},
                      type_case{"manifest.webmanifest", "application/manifest+json"},
                      type_case{"sqlite3.wasm", "application/wasm"},
                      type_case{"icons/logo.png", "image/png"},
                      type_case{"bai-1.jpg", "image/jpeg"}, type_case{"x.jpeg", "image/jpeg"},
                      type_case{"x.webp", "image/webp"}, type_case{"x.svg", "image/svg+xml"},
                      type_case{"fonts/bvp-500-vi.woff2", "font/woff2"},
                      type_case{"fonts/Mali-Bold.ttf", "font/ttf"},
                      type_case{"x.mp3", "audio/mpeg"}, type_case{"x.PNG", octets},
                      type_case{"old.htm", octets}, type_case{"_headers", octets},
                      type_case{"a.b/file", octets}, type_case{"archive.tar.gz", octets}),
    testing::named_by(&type_case::path));

// --- resolving a request path

enum class bundle { none, complete, without_index };
// A frame's document (a navigation) or a file its page asked for.
enum class asked { document, file };

// The name becomes part of the test's name. Status, type and body are all compared, since a wrong
// source or a wrong fallback can still answer 200.
struct resolve_case {
  const char* name;
  bundle installed;
  asked by;
  const char* path;
  std::uint16_t status;
  const char* type;
  const char* body;
};

void PrintTo(const resolve_case& c, std::ostream* out) { *out << c.name; }

class ResolveWebFile : public ::testing::TestWithParam<resolve_case> {
protected:
  ResolveWebFile() : m_paths(m_root.path()), m_bundles(m_paths) {}

  // Lays out build b7 by hand and names it as current. The store already exists by then, so the
  // cases rely on it reading the disk after construction. For without_index the state still names
  // b7 and only its index.html is absent, so it is the store or the resolver that has to pass the
  // build over.
  void install(bundle kind) {
    if (kind == bundle::none) return;
    auto folder = m_bundles.bundle_dir("b7");
    if (kind == bundle::complete) write_file(folder / "index.html", "<p>bundle index</p>");
    write_file(folder / "about.html", "<p>bundle about</p>");
    write_file(folder / "only-in-bundle.js", "bundle();");
    write_file(folder / "tam-su.html", "<p>bundle tam su</p>");
    write_file(m_bundles.dir() / "state.json",
               R"({"current":"b7","previous":null,"pending":null,"trial":null})");
  }

  // Order matters: the paths are built from the temporary folder and the store from the paths, and
  // members are initialised in the order they are declared.
  temp_dir m_root;
  testing::fixed_paths m_paths;
  ota::bundle_store m_bundles;
};

constexpr const char* not_found = "not found";

// Each source, each kind of request: a file that is there, and one that is
// not. Only a document ever gets the game's page in place of what it named.
TEST_P(ResolveWebFile, AnswersFromOneSourceAndOnlyDocumentsFallBack) {
  const resolve_case& c = GetParam();
  install(c.installed);
  asset_table assets = fixture_assets();
  auto response = resolve_web_file(web_sources{m_bundles, assets}, c.path, c.by == asked::document);
  EXPECT_EQ(response.status, c.status);
  EXPECT_EQ(response.content_type, c.type);
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), c.body);
}

// Some results are easy to misjudge. "/about" fetched as a file is typed by the name asked for, so
// it is octets, while as a document it takes the type of the HTML page that answers. "/a..b.js" is
// bad although it names no parent folder. With a complete bundle, "/assets/app-abc.js" is not
// found even though the embedded table has it, because the two sources are never mixed within a
// request. A bundle without an index is passed over entirely, even for files it does hold.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResolveWebFile,
    ::testing::Values(
        resolve_case{"root_is_index", bundle::none, asked::document, "/", 200, html, embedded_index},
        resolve_case{"empty_path_is_index", bundle::none, asked::document, "", 200, html,
                     embedded_index},
        resolve_case{"index_fetched_as_a_file", bundle::none, asked::file, "/", 200, html,
                     embedded_index},
        resolve_case{"several_leading_slashes", bundle::none, asked::file, "///index.html", 200,
                     html, embedded_index},
        resolve_case{"dots_inside_a_name_are_bad", bundle::none, asked::file, "/a..b.js", 400,
                     plain, "bad"},
        resolve_case{"parent_folder_is_bad", bundle::none, asked::document,
                     "/assets/../index.html", 400, plain, "bad"},
        resolve_case{"file_without_extension_served_from_html", bundle::none, asked::file,
                     "/about", 200, octets, embedded_about},
        resolve_case{"document_typed_by_the_file_that_answers", bundle::none, asked::document,
                     "/about", 200, html, embedded_about},
        resolve_case{"upper_case_extension", bundle::none, asked::file, "/fonts/Mali-Bold.TTF",
                     200, octets, "MALIFONT"},
        resolve_case{"missing_script_is_not_found", bundle::none, asked::file, "/nope.js", 404,
                     plain, not_found},
        resolve_case{"missing_picture_is_not_found", bundle::none, asked::file, "/nope.png", 404,
                     plain, not_found},
        resolve_case{"missing_deep_style_is_not_found", bundle::none, asked::file,
                     "/deep/dir/nope.css", 404, plain, not_found},
        resolve_case{"missing_name_without_dot_is_not_found", bundle::none, asked::file,
                     "/nothing", 404, plain, not_found},
        resolve_case{"folder_without_index_is_not_found", bundle::none, asked::file, "/assets/",
                     404, plain, not_found},
        resolve_case{"missing_document_gets_the_game", bundle::none, asked::document,
                     "/deep/dir/nope.js", 200, html, embedded_index},
        resolve_case{"folder_document_gets_the_game", bundle::none, asked::document, "/assets/",
                     200, html, embedded_index},
        resolve_case{"escapes_decoded_in_table", bundle::none, asked::file, "/tam%2Dsu.html", 200,
                     html, embedded_tam_su},
        resolve_case{"script_from_table", bundle::none, asked::file, "/assets/app-abc.js", 200,
                     script, "console.log(\"embedded app\");\n"},
        resolve_case{"complete_bundle_first", bundle::complete, asked::document, "/about.html",
                     200, html, "<p>bundle about</p>"},
        resolve_case{"complete_bundle_index", bundle::complete, asked::document, "/", 200, html,
                     "<p>bundle index</p>"},
        resolve_case{"file_only_in_bundle", bundle::complete, asked::file, "/only-in-bundle.js",
                     200, script, "bundle();"},
        resolve_case{"file_missing_from_bundle_is_not_found", bundle::complete, asked::file,
                     "/assets/app-abc.js", 404, plain, not_found},
        resolve_case{"document_missing_from_bundle_gets_its_game", bundle::complete,
                     asked::document, "/nope", 200, html, "<p>bundle index</p>"},
        resolve_case{"bundle_page_without_extension", bundle::complete, asked::document, "/about",
                     200, html, "<p>bundle about</p>"},
        resolve_case{"escapes_decoded_in_bundle", bundle::complete, asked::file,
                     "/tam%2Dsu.html", 200, html, "<p>bundle tam su</p>"},
        resolve_case{"bundle_folder_is_not_a_file", bundle::complete, asked::file, "/b7", 404,
                     plain, not_found},
        resolve_case{"bundle_without_index_is_ignored", bundle::without_index, asked::file,
                     "/about.html", 200, html, embedded_about},
        resolve_case{"bundle_without_index_serves_no_file", bundle::without_index, asked::file,
                     "/only-in-bundle.js", 404, plain, not_found}),
    testing::case_name());

// The fallback for documents is the index page itself. When neither source has one, even "/"
// requested as a document ends in 404.
TEST(ResolveWithoutIndex, NothingFoundIsNotFoundForDocumentsToo) {
  temp_dir root;
  fixed_paths paths(root.path());
  ota::bundle_store bundles(paths);
  asset_table assets = fixture_assets_without_index();
  web_sources sources{bundles, assets};
  for (const char* path : {"/x.js", "/", "/nothing"}) {
    auto response = resolve_web_file(sources, path, true);
    EXPECT_EQ(response.status, 404) << path;
    EXPECT_EQ(response.content_type, plain) << path;
    EXPECT_EQ(std::string(response.body.begin(), response.body.end()), not_found);
  }
}

// --- bundle files: decoded names, no links, nothing outside the folder

class BundleFiles : public ::testing::Test {
protected:
  // The sources are built from the store and the asset table, so m_sources has to stay declared
  // after both. The constructor then makes b7 a usable current build with an index, and each test
  // adds its own files to it.
  BundleFiles() : m_paths(m_root.path()), m_bundles(m_paths), m_sources(m_bundles, m_assets) {
    write_file(folder() / "index.html", "<p>bundle index</p>");
    write_file(m_bundles.dir() / "state.json", R"({"current":"b7"})");
  }
  std::filesystem::path folder() const { return m_bundles.bundle_dir("b7"); }
  // Returns status and body as one string, such as "200 space". It asks for a file and not a
  // document, so something missing shows up as "404 not found" and is not hidden behind the index
  // page.
  std::string body(const char* path) {
    auto response = resolve_web_file(m_sources, path, false);
    return std::to_string(response.status) + " " +
           std::string(response.body.begin(), response.body.end());
  }

  temp_dir m_root;
  temp_dir m_outside;
  testing::fixed_paths m_paths;
  ota::bundle_store m_bundles;
  asset_table m_assets = fixture_assets();
  web_sources m_sources;
};

// %E1%BB%87 is the three-byte UTF-8 form of the letter "ệ" in the file name. Hex digits are
// accepted in either case.
TEST_F(BundleFiles, NamesAreDecodedLikeTheEmbeddedTables) {
  write_file(folder() / "sp ace.txt", "space");
  write_file(folder() / "tệp.txt", "vietnamese");
  write_file(folder() / "tam-su.html", "<p>bundle tam su</p>");
  EXPECT_EQ(body("/sp%20ace.txt"), "200 space");
  EXPECT_EQ(body("/t%E1%BB%87p.txt"), "200 vietnamese");
  EXPECT_EQ(body("/t%e1%bb%87p.txt"), "200 vietnamese");
  EXPECT_EQ(body("/tam%2Dsu.html"), "200 <p>bundle tam su</p>");
}

TEST_F(BundleFiles, EscapedSeparatorsNulAndParentsAreBad) {
  write_file(folder() / "a" / "b.js", "inner");
  for (const char* path : {"/a%2Fb.js", "/a%2fb.js", "/a%5Cb.js", "/a%00.js", "/%2E%2E/x.js",
                           "/a/%2e%2e/index.html", "/%2F"}) {
    EXPECT_EQ(body(path), "400 bad") << path;
  }
  EXPECT_EQ(body("/a/b.js"), "200 inner");
}

// A link is tried as the first folder, as the file itself and below a real folder. All the targets
// exist, so the 404 comes from refusing the link at any depth.
TEST_F(BundleFiles, LinksInsideTheBundleAreNotFollowed) {
  write_file(m_outside.path() / "passwd", "root:x:0:0");
  write_file(m_outside.path() / "secret.js", "secret();");
  std::filesystem::create_directory_symlink(m_outside.path(), folder() / "dirlink");
  std::filesystem::create_symlink(m_outside.path() / "secret.js", folder() / "filelink.js");
  std::filesystem::create_directories(folder() / "real");
  std::filesystem::create_directory_symlink(m_outside.path(), folder() / "real" / "up");
  for (const char* path : {"/dirlink/passwd", "/filelink.js", "/real/up/secret.js"}) {
    EXPECT_EQ(body(path), "404 not found") << path;
  }
}

// Opening a pipe for reading normally blocks until a writer appears. None ever does here, so a
// plain blocking open would hang the test instead of failing it.
TEST_F(BundleFiles, APipeInTheBundleIsNotWaitedOn) {
  ASSERT_EQ(::mkfifo((folder() / "pipe.js").c_str(), 0600), 0);
  EXPECT_EQ(body("/pipe.js"), "404 not found");
}

// --- a state.json that cannot be trusted

struct state_case {
  const char* name;
  std::string text;  // "<abs>" stands for a folder outside the update folder
};

void PrintTo(const state_case& c, std::ostream* out) { *out << c.name; }

// Inherits a valid b7 from BundleFiles, so in the truncated and non-JSON cases a usable build is
// on disk and must still not be chosen.
class UntrustedState : public BundleFiles, public ::testing::WithParamInterface<state_case> {};

// The shell starts on the embedded files, and nothing outside ota/web/ is
// served whatever the state names.
TEST_P(UntrustedState, StartsOnTheEmbeddedFiles) {
  // Both places get an index and a script, so a state that led there would visibly serve
  // "<p>planted</p>" or leak.js and not just fail for lack of files.
  for (const auto& planted : {m_bundles.dir() / "x", m_outside.path()}) {
    write_file(planted / "index.html", "<p>planted</p>");
    write_file(planted / "leak.js", "leak();");
  }
  std::string text = GetParam().text;
  // 5 is the length of "<abs>". States without the placeholder are written unchanged.
  if (auto at = text.find("<abs>"); at != std::string::npos) {
    text.replace(at, 5, m_outside.path().string());
  }
  // Replaces the state written by the fixture's constructor, and has to happen before the boot
  // step runs.
  write_file(m_bundles.dir() / "state.json", text);
  ::testing::internal::CaptureStderr();
  // Running the boot step also covers the cases that name a pending build. Its stderr output is
  // captured and dropped to keep the test log quiet.
  m_bundles.boot_step();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(body("/"), std::string("200 ") + embedded_index);
  EXPECT_EQ(body("/leak.js"), "404 not found");
}

// The folder cases come in pairs, once as the current build and once as the pending one, since
// either could bring in a folder from elsewhere.
INSTANTIATE_TEST_SUITE_P(
    States, UntrustedState,
    ::testing::Values(state_case{"truncated", R"({"current":"b7","prev)"},
                      state_case{"not_json", "current = b7"},
                      state_case{"parent_folder", R"({"current":"../x"})"},
                      state_case{"pending_parent_folder", R"({"pending":"../x"})"},
                      state_case{"absolute_folder", R"({"current":"<abs>"})"},
                      state_case{"pending_absolute_folder", R"({"pending":"<abs>"})"},
                      state_case{"missing_build", R"({"current":"gone"})"}),
    testing::case_name());

// --- the handler the shell registers

TEST(AppSchemeHandler, ServesOffTheUiThreadWhileItsTimersFire) {
  temp_dir root;
  fixed_paths paths(root.path());
  ota::bundle_store bundles(paths);
  asset_table assets = fixture_assets();
  web_sources sources(bundles, assets);
  shell::async_runtime runtime;
  testing::loop_ui ui;
  auto handler = app_scheme_handler(sources, runtime);

  constexpr int requests = 1000;
  // Atomic because they are touched from the answering threads, the UI thread and the test's own
  // thread.
  std::atomic<int> answered{0}, ticks{0}, answered_on_ui{0}, wrong{0};
  std::promise<void> all_answered;
  // Posts itself again every millisecond and stops once all the requests are answered, so the loop
  // is not kept busy afterwards. It captures itself by reference and therefore has to outlive its
  // posted copies.
  std::function<void()> tick = [&] {
    if (answered == requests) return;
    ++ticks;
    ui.post_after(std::chrono::milliseconds(1), tick);
  };
  // The requests are issued from the UI thread, as one long callback. If the handler did its file
  // work in place, the answers would come back on this same thread and be counted in
  // answered_on_ui.
  ui.post([&] {
    ui.post(tick);
    for (int i = 0; i < requests; ++i) {
      // Alternates between the index and a script, 500 of each.
      const char* uri = i % 2 == 0 ? "qnvl://localhost/" : "qnvl://localhost/assets/app-abc.js";
      handler(shell::scheme_request{uri}, [&](shell::scheme_response response) {
        if (std::this_thread::get_id() == ui.id()) ++answered_on_ui;
        // As the window's host does: the answer goes to the UI thread.
        ui.post([&, response] {
          if (response.status != 200 || response.body.size() == 0) ++wrong;
          // The count reaches 1000 exactly once, so the promise is set once; a second set_value()
          // would throw.
          if (++answered == requests) all_answered.set_value();
        });
      });
    }
  });
  // The limit turns a lost answer into a failure instead of an endless wait. Waiting here also
  // keeps the locals alive while the callbacks still refer to them.
  ASSERT_EQ(all_answered.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(answered_on_ui, 0);  // the file work ran elsewhere
  // A tick counts only while answers are outstanding, so this shows that the UI loop ran in the
  // meantime.
  EXPECT_GT(ticks, 0);
}

TEST(ServeAppScheme, TakesThePathWithoutTheQuery) {
  temp_dir root;
  fixed_paths paths(root.path());
  ota::bundle_store bundles(paths);
  asset_table assets = fixture_assets();
  int answers = 0;
  // One URI has a query, one has no path at all and one has a fragment. Each must come back as the
  // embedded index.
  for (const char* uri : {"qnvl://localhost/index.html?t=1", "qnvl://localhost",
                          "qnvl://localhost/#/so-sach/nhat-ky"}) {
    serve_app_scheme(web_sources{bundles, assets}, shell::scheme_request{uri, true},
                     [&answers, uri](shell::scheme_response response) {
                       ++answers;
                       EXPECT_EQ(response.status, 200) << uri;
                       EXPECT_EQ(response.content_type, html) << uri;
                       EXPECT_EQ(std::string(response.body.begin(), response.body.end()),
                                 embedded_index);
                     });
  }
  // The checks above sit inside the callback and would be skipped silently if it never ran.
  // Counting right after the loop also requires that each call answers once, before it returns.
  EXPECT_EQ(answers, 3);
}

}  // namespace
}  // namespace quenvale
