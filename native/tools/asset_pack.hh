#pragma once
// Lays out the asset table at build time. Keys go into a compress-hash-
// displace table over the keyed SipHash: ceil(n / 5) buckets by g, filled
// largest first (equal sizes in bucket order), each with the first (d1, d2)
// in 0..n-1 x 0..n-1 that puts all its keys in distinct free slots; a hash key
// that leaves some bucket without a pair is replaced by the next one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/asset_table.hh"

namespace quenvale::tools {

struct asset_file {
  std::string key;                  // "/index.html"
  std::vector<std::uint8_t> stream;  // brotli
};

struct packed_assets {
  std::uint64_t hash_key = 0;
  std::vector<std::array<std::uint32_t, 2>> displacements;
  std::vector<asset_entry> entries;  // in slot order
  std::vector<std::uint8_t> blob;    // each slot's key, then its stream

  // A table over this layout, valid while it lives.
  asset_table view() const;
};

// Throws when two files share a key.
packed_assets pack_assets(const std::vector<asset_file>& files);

}  // namespace quenvale::tools
