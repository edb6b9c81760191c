#pragma once
// The web build compiled into the executable: a compress-hash-displace
// perfect-hash table from site path ("/index.html") to one brotli stream of
// the whole file. Made at build time by quenvale-pack-assets; read-only data
// that needs no start-up work.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quenvale {

struct asset_entry {
  std::uint32_t key_start, key_length, data_start, data_length;  // offsets into the blob
};

// Where a key falls: g picks the displacement pair, f1 and f2 the slot.
struct asset_hashes {
  std::uint32_t g, f1, f2;
};

asset_hashes hash_asset_key(std::uint64_t hash_key, std::string_view key);
std::uint32_t asset_slot(const asset_hashes& hashes, std::uint32_t d1, std::uint32_t d2,
                         std::uint32_t entry_count);

struct asset_table {
  std::uint64_t hash_key = 0;
  std::span<const std::array<std::uint32_t, 2>> displacements;  // (d1, d2) pairs
  std::span<const asset_entry> entries;                          // in slot order
  const std::uint8_t* blob = nullptr;

  // The compressed stream stored under exactly `key`.
  std::optional<std::span<const std::uint8_t>> find(std::string_view key) const;
  // The file under exactly `key`, decompressed into a new buffer; nothing when
  // the key is absent or its stream does not decompress.
  std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;

  std::size_t size() const { return entries.size(); }
  std::string_view key_at(std::size_t slot) const;
};

}  // namespace quenvale
