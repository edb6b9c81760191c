/*
 * Turns a request of the app's own scheme into a response. serve_app_scheme takes the path out of
 * the URI, and resolve_web_file strips and checks it, then tries the installed bundle, the
 * embedded table and finally the embedded index.html. The path check comes before either source is
 * asked, because read_from_bundle joins the name to a folder on disk. No state is kept here
 * between requests.
 */
#include "lib/scheme_server.hh"

#include <array>
#include <optional>
#include <utility>

#include "lib/asset_lookup.hh"
#include "shell/files.hh"
#include "shell/url.hh"

namespace quenvale {
namespace {

constexpr std::string_view html_type = "text/html; charset=utf-8";
constexpr std::string_view plain_type = "text/plain";

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> content_types{{
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"html", html_type},
    {"json", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"wasm", "application/wasm"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"webp", "image/webp"},
    {"svg", "image/svg+xml"},
    {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},
    {"mp3", "audio/mpeg"},
}};

shell::scheme_response text_response(std::uint16_t status, std::string_view body) {
  return {status, std::string(plain_type), std::vector<std::uint8_t>(body.begin(), body.end())};
}

shell::scheme_response file_response(std::string_view type, std::vector<std::uint8_t> body) {
  return {200, std::string(type), std::move(body)};
}

// A path that would leave the bundle folder: parent segments anywhere (also
// inside a name, "a..b.js"), or one the file system reads as rooted.
bool leaves_folder(const std::string& rel) {
  std::filesystem::path path(rel);
  return rel.find("..") != std::string::npos || path.is_absolute() || path.has_root_name() ||
         path.has_root_directory();
}

std::optional<std::vector<std::uint8_t>> read_from_bundle(const ota::bundle_store& bundles,
                                                          const std::string& rel) {
  // No bundle in force, or one whose folder lacks index.html, counts as no bundle at all, so the
  // caller goes on to the embedded table.
  auto current = bundles.read_state().current;
  if (!current) return std::nullopt;
  std::filesystem::path folder = bundles.bundle_dir(*current);
  std::error_code ignored;
  // With the error_code overload a failed check answers false instead of throwing.
  if (!std::filesystem::exists(folder / "index.html", ignored)) return std::nullopt;
  return shell::read_whole_file(folder / rel);
}

}  // namespace

std::string_view content_type_for(std::string_view path) {
  auto dot = path.rfind('.');
  // A path without a dot is compared whole. "app.min.js" gives "js", while "v1.2/app" gives
  // "2/app" and so the fallback type.
  std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (const auto& [known, type] : content_types) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

shell::scheme_response resolve_web_file(const web_sources& sources, std::string_view path) {
  // find_first_not_of answers npos for "" and "///"; min turns that into the size, so substr
  // yields an empty name instead of throwing. "//a/b" becomes "a/b".
  std::string rel(path.substr(std::min(path.find_first_not_of('/'), path.size())));
  // "docs/" becomes "docs/index.html".
  if (rel.empty() || rel.back() == '/') rel += "index.html";
  if (leaves_folder(rel)) return text_response(400, "bad");

  if (auto bytes = read_from_bundle(sources.bundles, rel)) {
    return file_response(content_type_for(rel), std::move(*bytes));
  }
  // The type follows the requested name, also when the lookup served
  // another one (about -> about.html, a missing script -> index.html).
  if (auto bytes = lookup_asset(sources.assets, rel)) {
    return file_response(content_type_for(rel), std::move(*bytes));
  }
  // A dot anywhere in the name marks a file that was not found; a name without one, such as "a/b",
  // is answered with the start page and status 200.
  if (rel.find('.') != std::string::npos) return text_response(404, "not found");
  if (auto bytes = lookup_asset(sources.assets, "index.html")) {
    return file_response(html_type, std::move(*bytes));
  }
  return text_response(404, "not found");
}

void serve_app_scheme(const web_sources& sources, const shell::scheme_request& request,
                      const shell::scheme_responder& respond) {
  auto address = shell::parse_url(request.uri);
  // An address that does not parse, or has no path, asks for "/" and so for index.html.
  std::string path = address && !address->path.empty() ? address->path : "/";
  respond(resolve_web_file(sources, path));
}

}  // namespace quenvale
