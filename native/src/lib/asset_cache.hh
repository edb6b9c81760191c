#pragma once
// Decoded files of the embedded table, the most recently served ones kept up
// to a byte budget: a page asks for its scripts, fonts and pictures again on
// every load, and decompressing them anew each time is most of a request's
// work.
#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lib/asset_table.hh"
#include "shell/shared_bytes.hh"

namespace quenvale {

// Enough for the game's scripts, its fonts and a screen's pictures.
inline constexpr std::size_t asset_cache_budget = 16 * 1024 * 1024;

// Safe to use from several threads at once.
class asset_cache {
public:
  explicit asset_cache(const asset_table& table, std::size_t budget = asset_cache_budget);

  // The file stored under exactly `key`, decoded (from the cache when it is
  // there); nothing when the key is absent or its stream does not decode. A
  // file larger than the whole budget is decoded each time.
  std::optional<shell::shared_bytes> get(std::string_view key) const;

  // What the cache holds now, in bytes.
  std::size_t held_bytes() const;

private:
  struct entry {
    std::string key;
    shell::shared_bytes bytes;
  };
  void keep(std::string key, const shell::shared_bytes& bytes) const;

  const asset_table& m_table;
  std::size_t m_budget;
  mutable std::mutex m_mutex;
  mutable std::list<entry> m_recent;  // most recently served first
  mutable std::unordered_map<std::string_view, std::list<entry>::iterator> m_index;
  mutable std::size_t m_held = 0;
};

}  // namespace quenvale
