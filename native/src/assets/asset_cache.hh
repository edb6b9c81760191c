#pragma once
// Decoded files of the embedded table, the most recently served ones kept up
// to a byte budget: a page asks for its scripts, fonts and pictures again on
// every load, and decompressing them anew each time is most of a request's
// work.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/asset_table.hh"

namespace quenvale {

// Enough for the game's scripts, its fonts and a screen's pictures.
inline constexpr std::size_t asset_cache_budget = 16 * 1024 * 1024;

// A decoded file that every request for it shares, so none copies it.
using decoded_file = std::shared_ptr<const std::vector<std::uint8_t>>;

// Safe to use from several threads at once.
class asset_cache {
public:
  explicit asset_cache(const asset_table& table, std::size_t budget = asset_cache_budget);

  // The file stored under exactly `key`, decoded (from the cache when it is
  // there); null when the key is absent or its stream does not decode. A
  // file larger than the whole budget is decoded each time.
  decoded_file get(std::string_view key) const;

  // What the cache holds now, in bytes.
  std::size_t held_bytes() const;

private:
  struct entry {
    std::string key;
    decoded_file bytes;
  };
  void keep(std::string key, const decoded_file& bytes) const;

  const asset_table& m_table;
  std::size_t m_budget;
  mutable std::mutex m_mutex;
  mutable std::list<entry> m_recent;  // most recently served first
  mutable std::unordered_map<std::string_view, std::list<entry>::iterator> m_index;
  mutable std::size_t m_held = 0;
};

}  // namespace quenvale
