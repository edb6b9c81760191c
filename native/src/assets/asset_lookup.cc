/*
 * Turns a request path into a key the table holds: escapes are decoded, the text is made valid
 * UTF-8, and the candidate names are normalised and looked up in order until one hits.
 */
#include "assets/asset_lookup.hh"

#include "assets/text_decoding.hh"

namespace quenvale {

std::string asset_key(std::string_view path) {
  std::string key;
  while (!path.empty()) {
    auto end = std::min(path.find_first_of("/\\"), path.size());
    std::string_view component = path.substr(0, end);
    // ".." stays an ordinary component: "a/../b" becomes "/a/../b" and is not resolved.
    if (!component.empty() && component != ".") {
      key += '/';
      key += component;
    }
    // The last component has no separator after it, so end + 1 would pass the end of the view; the
    // clamp empties it instead.
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return key.empty() ? "/" : key;
}

std::vector<std::string> served_names(const std::string& name, bool for_document) {
  std::vector<std::string> names{name, name + ".html", name + "/index.html"};
  if (for_document) names.emplace_back("index.html");
  return names;
}

std::optional<std::string> find_asset_key(const asset_table& table, std::string_view rel,
                                          bool for_document) {
  // Cut before suffixes are added, so that "shop/" tries "shop.html" and not "shop/.html".
  if (!rel.empty() && rel.back() == '/') rel.remove_suffix(1);
  std::string name = utf8_lossy(percent_decode(rel));
  if (name.empty()) {
    name = "index.html";
  } else if (name.front() == '/') {
    name.erase(0, 1);
  }
  for (const std::string& candidate : served_names(name, for_document)) {
    if (std::string key = asset_key(candidate); table.find(key)) return key;
  }
  return std::nullopt;
}

}  // namespace quenvale
