#include <gtest/gtest.h>

#include <string>

#include "lib/scheme_server.hh"
#include "ota/bundle_store.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/fixture_assets.hh"
#include "support/temp_dir.hh"
#include "tools/asset_pack.hh"

namespace quenvale {
namespace {

using testing::fixed_paths;
using testing::temp_dir;
using testing::write_file;

constexpr const char* html = "text/html; charset=utf-8";
constexpr const char* script = "text/javascript; charset=utf-8";
constexpr const char* octets = "application/octet-stream";
constexpr const char* plain = "text/plain";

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

struct resolve_case {
  const char* name;
  bundle installed;
  const char* path;
  std::uint16_t status;
  const char* type;
  const char* body;
};

void PrintTo(const resolve_case& c, std::ostream* out) { *out << c.name; }

class ResolveWebFile : public ::testing::TestWithParam<resolve_case> {
protected:
  ResolveWebFile() : m_paths(m_root.path()), m_bundles(m_paths) {}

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

  temp_dir m_root;
  testing::fixed_paths m_paths;
  ota::bundle_store m_bundles;
};

TEST_P(ResolveWebFile, AnswersFromBundleThenTableThenFallbacks) {
  const resolve_case& c = GetParam();
  install(c.installed);
  asset_table assets = fixture_assets();
  auto response = resolve_web_file(web_sources{m_bundles, assets}, c.path);
  EXPECT_EQ(response.status, c.status);
  EXPECT_EQ(response.content_type, c.type);
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ResolveWebFile,
    ::testing::Values(
        resolve_case{"root_is_index", bundle::none, "/", 200, html, embedded_index},
        resolve_case{"empty_path_is_index", bundle::none, "", 200, html, embedded_index},
        resolve_case{"folder_falls_back_to_root_index", bundle::none, "/assets/", 200, html,
                     embedded_index},
        resolve_case{"several_leading_slashes", bundle::none, "///index.html", 200, html,
                     embedded_index},
        resolve_case{"dots_inside_a_name_are_bad", bundle::none, "/a..b.js", 400, plain, "bad"},
        resolve_case{"parent_folder_is_bad", bundle::none, "/assets/../index.html", 400, plain,
                     "bad"},
        resolve_case{"name_without_extension_served_from_html", bundle::none, "/about", 200,
                     octets, embedded_about},
        resolve_case{"upper_case_extension", bundle::none, "/fonts/Mali-Bold.TTF", 200, octets,
                     "MALIFONT"},
        resolve_case{"missing_script_gets_index_with_script_type", bundle::none, "/x.js", 200,
                     script, embedded_index},
        resolve_case{"escapes_decoded_in_table", bundle::none, "/tam%2Dsu.html", 200, html,
                     embedded_tam_su},
        resolve_case{"script_from_table", bundle::none, "/assets/app-abc.js", 200, script,
                     "console.log(\"embedded app\");\n"},
        resolve_case{"complete_bundle_first", bundle::complete, "/about.html", 200, html,
                     "<p>bundle about</p>"},
        resolve_case{"complete_bundle_index", bundle::complete, "/", 200, html,
                     "<p>bundle index</p>"},
        resolve_case{"file_only_in_bundle", bundle::complete, "/only-in-bundle.js", 200, script,
                     "bundle();"},
        resolve_case{"file_missing_from_bundle_comes_from_table", bundle::complete,
                     "/assets/app-abc.js", 200, script, "console.log(\"embedded app\");\n"},
        resolve_case{"no_escape_decoding_in_bundle", bundle::complete, "/tam%2Dsu.html", 200,
                     html, embedded_tam_su},
        resolve_case{"bundle_folder_is_not_a_file", bundle::complete, "/b7", 200, octets,
                     embedded_index},
        resolve_case{"bundle_without_index_is_ignored", bundle::without_index, "/about.html",
                     200, html, embedded_about}),
    testing::case_name());

TEST(ResolveWithoutIndex, MissingFilesAnswerNotFound) {
  temp_dir root;
  fixed_paths paths(root.path());
  ota::bundle_store bundles(paths);
  asset_table assets = fixture_assets_without_index();
  web_sources sources{bundles, assets};

  struct expectation {
    const char* path;
    std::uint16_t status;
    const char* type;
  };
  for (auto [path, status, type] : {expectation{"/x.js", 404, plain}, expectation{"/", 404, plain},
                                    expectation{"/nothing", 404, plain},
                                    expectation{"/about", 200, octets}}) {
    auto response = resolve_web_file(sources, path);
    EXPECT_EQ(response.status, status) << path;
    EXPECT_EQ(response.content_type, type) << path;
    if (status == 404) {
      EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "not found");
    }
  }
}

TEST(ResolveWithoutIndex, NameWithoutDotGetsIndexAsHtml) {
  temp_dir root;
  fixed_paths paths(root.path());
  ota::bundle_store bundles(paths);
  // The lookup finds nothing for "story" (its stream is broken here), and a
  // name without a dot falls back to index.html, sent as HTML.
  auto index = *fixture_assets().find("/index.html");
  tools::packed_assets packed = tools::pack_assets(
      {{"/story", {'x'}}, {"/index.html", std::vector<std::uint8_t>(index.begin(), index.end())}});
  asset_table assets = packed.view();
  auto response = resolve_web_file(web_sources{bundles, assets}, "/story");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.content_type, html);
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), embedded_index);
}

TEST(ServeAppScheme, TakesThePathWithoutTheQuery) {
  temp_dir root;
  fixed_paths paths(root.path());
  ota::bundle_store bundles(paths);
  asset_table assets = fixture_assets();
  int answers = 0;
  for (const char* uri : {"qnvl://localhost/index.html?t=1", "qnvl://localhost",
                          "qnvl://localhost/#/so-sach/nhat-ky"}) {
    serve_app_scheme(web_sources{bundles, assets}, shell::scheme_request{uri},
                     [&answers, uri](shell::scheme_response response) {
                       ++answers;
                       EXPECT_EQ(response.status, 200) << uri;
                       EXPECT_EQ(response.content_type, html) << uri;
                       EXPECT_EQ(std::string(response.body.begin(), response.body.end()),
                                 embedded_index);
                     });
  }
  EXPECT_EQ(answers, 3);
}

}  // namespace
}  // namespace quenvale
