/*
 * Looks files up in a perfect-hash table. One part of the key's hash picks a displacement pair,
 * the pair and the other parts pick a slot, and the key stored in that slot is compared with the
 * one asked for. find gives a view into the blob, still compressed; get decodes that view into a
 * buffer of its own.
 */
#include "assets/asset_table.hh"

#include "assets/brotli.hh"
#include "assets/siphash.hh"

namespace quenvale {

asset_hashes hash_asset_key(std::uint64_t hash_key, std::string_view key) {
  auto hash = siphash128<1, 3>(
      0, hash_key, {reinterpret_cast<const std::uint8_t*>(key.data()), key.size()});
  // The upper half of h2 goes unused. A table built with another split of the hash would be
  // searched in the wrong slots.
  return {static_cast<std::uint32_t>(hash.h1 >> 32), static_cast<std::uint32_t>(hash.h1),
          static_cast<std::uint32_t>(hash.h2)};
}

std::uint32_t asset_slot(const asset_hashes& hashes, std::uint32_t d1, std::uint32_t d2,
                         std::uint32_t entry_count) {
  // With d1 = 2, d2 = 3, f1 = 5, f2 = 4 and 7 entries: 3 + 10 + 4 = 17, slot 3.
  return (d2 + hashes.f1 * d1 + hashes.f2) % entry_count;  // wraps at 2^32 first
}

std::optional<std::span<const std::uint8_t>> asset_table::find(std::string_view key) const {
  // Both sizes are divisors of a modulo below, so neither may be zero.
  if (entries.empty() || displacements.empty()) return std::nullopt;
  auto hashes = hash_asset_key(hash_key, key);
  const auto& [d1, d2] = displacements[hashes.g % displacements.size()];
  const asset_entry& entry =
      entries[asset_slot(hashes, d1, d2, static_cast<std::uint32_t>(entries.size()))];
  // A key the table lacks still hashes to some slot; this comparison is what tells a hit from a
  // miss.
  if (std::string_view(reinterpret_cast<const char*>(blob + entry.key_start), entry.key_length) !=
      key) {
    return std::nullopt;
  }
  return std::span<const std::uint8_t>(blob + entry.data_start, entry.data_length);
}

std::optional<std::vector<std::uint8_t>> asset_table::get(std::string_view key) const {
  auto stream = find(key);
  if (!stream) return std::nullopt;
  return brotli_decompress(*stream);
}

// The slot is not checked: it must be below size().
std::string_view asset_table::key_at(std::size_t slot) const {
  const asset_entry& entry = entries[slot];
  return {reinterpret_cast<const char*>(blob + entry.key_start), entry.key_length};
}

}  // namespace quenvale
