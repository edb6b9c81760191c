/*
 * Packs files into one blob with a perfect hash over their keys, so that each key owns exactly one
 * slot and a lookup needs no probing. Duplicate keys are rejected first; then hash keys are tried
 * in a fixed sequence until one places every key; last, keys and contents are written in slot
 * order.
 */
#include "tools/asset_pack.hh"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <set>

namespace quenvale::tools {
namespace {

constexpr std::size_t keys_per_bucket = 5;
constexpr int max_attempts = 1000;

// Hash keys are drawn from a fixed sequence, so a build is reproducible.
std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

struct perfect_hash {
  std::uint64_t hash_key = 0;
  std::vector<std::array<std::uint32_t, 2>> displacements;
  std::vector<std::size_t> slot_owner;  // slot -> index of its key
};

std::optional<perfect_hash> try_key(std::uint64_t hash_key, const std::vector<std::string>& keys) {
  const auto n = static_cast<std::uint32_t>(keys.size());
  // Rounds up, so 12 keys make (12 + 4) / 5 = 3 buckets, and no keys make none.
  const std::size_t bucket_count = (keys.size() + keys_per_bucket - 1) / keys_per_bucket;
  std::vector<asset_hashes> hashes;
  std::vector<std::vector<std::size_t>> buckets(bucket_count);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    hashes.push_back(hash_asset_key(hash_key, keys[i]));
    buckets[hashes.back().g % bucket_count].push_back(i);
  }
  std::vector<std::size_t> order(bucket_count);
  std::iota(order.begin(), order.end(), 0);
  // Full buckets go first, since they need several free slots at once and those grow scarce. The
  // stable sort keeps ties in order, so the result is repeatable.
  std::stable_sort(order.begin(), order.end(), [&buckets](std::size_t a, std::size_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  perfect_hash table{hash_key, std::vector<std::array<std::uint32_t, 2>>(bucket_count, {0, 0}),
                     std::vector<std::size_t>(keys.size())};
  std::vector<bool> taken(keys.size(), false);
  std::vector<std::uint32_t> slots;
  for (std::size_t bucket : order) {
    bool placed = false;
    for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        slots.clear();
        for (std::size_t key : buckets[bucket]) {
          std::uint32_t slot = asset_slot(hashes[key], d1, d2, n);
          // A slot may be held by an earlier bucket or by a key of this one. Breaking off leaves
          // slots shorter than the bucket, which the size check below takes as failure.
          if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) break;
          slots.push_back(slot);
        }
        if (slots.size() != buckets[bucket].size()) continue;
        for (std::size_t k = 0; k < slots.size(); ++k) {
          taken[slots[k]] = true;
          table.slot_owner[slots[k]] = buckets[bucket][k];
        }
        table.displacements[bucket] = {d1, d2};
        placed = true;
      }
    }
    // No displacement pair fits this bucket, so the caller has to try another hash key.
    if (!placed && !buckets[bucket].empty()) return std::nullopt;
  }
  return table;
}

perfect_hash build_perfect_hash(const std::vector<std::string>& keys) {
  std::uint64_t sequence = 0x51E220240C0FFEE5ULL;
  for (int attempt = 0; attempt < max_attempts; ++attempt) {
    if (auto table = try_key(splitmix64(sequence), keys)) return *table;
  }
  throw std::runtime_error("no hash key places every key");
}

}  // namespace

packed_assets pack_assets(const std::vector<asset_file>& files) {
  std::vector<std::string> keys;
  std::set<std::string> seen;
  for (const auto& file : files) {
    // Equal keys hash alike under every hash key and could never get separate slots, so they are
    // caught before the search.
    if (!seen.insert(file.key).second) throw std::runtime_error("two files share " + file.key);
    keys.push_back(file.key);
  }
  perfect_hash table = build_perfect_hash(keys);
  packed_assets packed{table.hash_key, table.displacements, {}, {}};
  // Entries follow slot order, so the slot computed for a key is also its index in entries. A
  // first file with a 10-byte key gets key_start 0 and data_start 10.
  for (std::size_t owner : table.slot_owner) {
    const asset_file& file = files[owner];
    auto key_start = static_cast<std::uint32_t>(packed.blob.size());
    packed.blob.insert(packed.blob.end(), file.key.begin(), file.key.end());
    auto data_start = static_cast<std::uint32_t>(packed.blob.size());
    packed.blob.insert(packed.blob.end(), file.stream.begin(), file.stream.end());
    packed.entries.push_back({key_start, static_cast<std::uint32_t>(file.key.size()), data_start,
                              static_cast<std::uint32_t>(file.stream.size())});
  }
  return packed;
}

// The view points into this object's blob, so it is usable only while the object lives and its
// blob is not changed.
asset_table packed_assets::view() const {
  return asset_table{hash_key, displacements, entries, blob.data()};
}

}  // namespace quenvale::tools
