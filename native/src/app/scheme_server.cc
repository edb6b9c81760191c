#include "app/scheme_server.hh"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "assets/asset_lookup.hh"
#include "assets/text_decoding.hh"
#include "shell/files.hh"
#include "shell/url.hh"

namespace quenvale {
namespace {

constexpr std::string_view plain_type = "text/plain";

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> content_types{{
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"html", "text/html; charset=utf-8"},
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
  return {status, std::string(plain_type), shell::shared_bytes(body)};
}

shell::scheme_response file_response(std::string_view type, shell::shared_bytes body) {
  return {200, std::string(type), std::move(body)};
}

// A path that would leave the bundle folder: parent segments anywhere (also
// inside a name, "a..b.js"), or one the file system reads as rooted.
bool leaves_folder(const std::string& rel) {
  std::filesystem::path path(rel);
  return rel.find("..") != std::string::npos || path.is_absolute() || path.has_root_name() ||
         path.has_root_directory();
}

// An escape that decodes to a separator or NUL would let a name reach past
// the component it stands in; decoding only turns escapes into bytes, so any
// new one came from an escape.
bool decodes_to_separator(std::string_view rel, std::string_view decoded) {
  auto count = [](std::string_view text, char c) { return std::count(text.begin(), text.end(), c); };
  return decoded.find('\0') != std::string_view::npos || count(decoded, '/') != count(rel, '/') ||
         count(decoded, '\\') != count(rel, '\\');
}

// A file found for a request, and the name it was found under.
struct found_file {
  shell::shared_bytes bytes;
  std::string name;
};

// No link is followed on the way: a bundle folder holds only what its
// archive held, and archives with links are refused.
std::optional<found_file> read_from_bundle(const std::filesystem::path& folder,
                                           const std::string& name, bool for_document) {
  for (const std::string& candidate : served_names(name, for_document)) {
    if (auto bytes = shell::read_file_beneath(folder, candidate)) {
      return found_file{shell::shared_bytes(std::move(*bytes)), candidate};
    }
  }
  return std::nullopt;
}

std::optional<found_file> embedded_file(const web_sources& sources, std::string_view rel,
                                        bool for_document) {
  auto key = find_asset_key(sources.assets, rel, for_document);
  if (!key) return std::nullopt;
  auto bytes = sources.decoded.get(*key);
  if (!bytes) return std::nullopt;
  return found_file{shell::shared_bytes(std::move(bytes)), *key};
}

}  // namespace

std::string_view content_type_for(std::string_view path) {
  auto dot = path.rfind('.');
  std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (const auto& [known, type] : content_types) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

shell::scheme_response resolve_web_file(const web_sources& sources, std::string_view path,
                                        bool for_document) {
  std::string rel(path.substr(std::min(path.find_first_not_of('/'), path.size())));
  if (rel.empty() || rel.back() == '/') rel += "index.html";
  if (leaves_folder(rel)) return text_response(400, "bad");
  // Bundle files are named by the same decoding as the embedded table's.
  std::string decoded = percent_decode(rel);
  if (decoded.find("..") != std::string::npos || decodes_to_separator(rel, decoded)) {
    return text_response(400, "bad");
  }

  auto found = [&]() -> std::optional<found_file> {
    if (auto folder = sources.bundles.served_folder()) {
      return read_from_bundle(*folder, utf8_lossy(decoded), for_document);
    }
    return embedded_file(sources, rel, for_document);
  }();
  if (!found) return text_response(404, "not found");
  // A file the page asked for is typed by the name it asked for (about ->
  // about.html is sent as it was asked for); a document by the file that
  // answers it, so that the game's page in place of a missing one shows.
  return file_response(content_type_for(for_document ? found->name : rel), std::move(found->bytes));
}

void serve_app_scheme(const web_sources& sources, const shell::scheme_request& request,
                      const shell::scheme_responder& respond) {
  auto address = shell::parse_url(request.uri);
  std::string path = address && !address->path.empty() ? address->path : "/";
  respond(resolve_web_file(sources, path, request.is_document));
}

shell::scheme_handler app_scheme_handler(const web_sources& sources, shell::async_runtime& runtime) {
  return [&sources, &runtime](const shell::scheme_request& request,
                              shell::scheme_responder respond) {
    runtime.spawn_file_work([&sources, request, respond = std::move(respond)] {
      serve_app_scheme(sources, request, respond);
    });
  };
}

}  // namespace quenvale
