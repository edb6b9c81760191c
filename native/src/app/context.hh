#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/asset_table.hh"
#include "shell/app.hh"

namespace quenvale {

struct package_info {
  std::string product_name;
  std::string package_name;
  std::string version;
  std::string description;
};

// What the running application is: its configuration, its embedded files and
// what its page may call.
struct context {
  package_info package;
  std::string identifier;
  asset_table assets;
  shell::capability capability;
  std::vector<std::span<const std::uint8_t>> icons;

  shell::app_info app_info() const;
};

// Fails only by throwing, when a compiled-in constant does not parse.
context build_context(asset_table assets);

// "0.1.8"-style: three dot-separated numbers without leading zeros.
bool is_semantic_version(std::string_view text);

}  // namespace quenvale
