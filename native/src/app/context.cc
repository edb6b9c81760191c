/*
 * Checks the compiled-in version, then gathers the constants, assets, capability and icons into
 * one context, from which app_info copies the part the shell needs. A rejected version throws, and
 * run_on_context_thread turns that into the end of the process.
 */
#include "app/context.hh"

#include <cctype>
#include <stdexcept>

#include "app/config.hh"
#include "app/icons.hh"

namespace quenvale {

bool is_semantic_version(std::string_view text) {
  int parts = 0;
  while (true) {
    // Without a further dot, find gives npos and min makes it the text's length, which marks the
    // last number. "1.2." thus leaves an empty third part and is refused.
    auto end = std::min(text.find('.'), text.size());
    std::string_view number = text.substr(0, end);
    if (number.empty() || (number.size() > 1 && number.front() == '0')) return false;
    for (char c : number) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    ++parts;
    if (end == text.size()) break;
    text.remove_prefix(end + 1);
  }
  return parts == 3;
}

context build_context(asset_table assets) {
  if (!is_semantic_version(config::version)) {
    throw std::invalid_argument("the version " + std::string(config::version) +
                                " is not a semantic version");
  }
  return context{
      package_info{std::string(config::product_name), std::string(config::package_name),
                   std::string(config::version), std::string(config::description)},
      std::string(config::identifier),
      assets,
      config::main_capability(),
      window_icons(),
  };
}

shell::app_info context::app_info() const {
  return shell::app_info{identifier, package.product_name, package.version, capability,
                         std::string(config::app_origin), icons};
}

}  // namespace quenvale
