/*
 * Computes a keyed hash: the two key halves seed four 64-bit words, the input is mixed in by
 * blocks of 8 bytes, a last block adds the tail and the length, and two finalisation runs each
 * yield one half of the output.
 */
#pragma once
// SipHash with 128-bit output, for any number of compression (C) and
// finalisation (D) rounds. The asset table uses SipHash-1-3.
#include <cstdint>
#include <span>

namespace quenvale {

struct hash128 {
  std::uint64_t h1;  // the first half of the output
  std::uint64_t h2;
};

namespace detail {

// b must lie from 1 to 63; at 0 the right shift would be by 64 bits, which is undefined.
constexpr std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct sip_state {
  std::uint64_t v0, v1, v2, v3;

  constexpr void round() {
    v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
    v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
  }
};

}  // namespace detail

template <int C, int D>
constexpr hash128 siphash128(std::uint64_t k0, std::uint64_t k1,
                             std::span<const std::uint8_t> bytes) {
  // The 0xee here, the 0xee before the first output half and the 0xdd before the second belong to
  // the 128-bit variant; changing one changes the hash of every key.
  detail::sip_state s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL ^ 0xee,
                      k0 ^ 0x6c7967656e657261ULL, k1 ^ 0x7465646279746573ULL};
  auto compress = [&s](std::uint64_t m) {
    s.v3 ^= m;
    for (int i = 0; i < C; ++i) s.round();
    s.v0 ^= m;
  };
  std::size_t whole = bytes.size() & ~std::size_t{7};
  for (std::size_t i = 0; i < whole; i += 8) {
    std::uint64_t m = 0;
    // Put together by shifts, lowest byte first, so the result does not depend on the machine's
    // byte order.
    for (int b = 0; b < 8; ++b) m |= std::uint64_t{bytes[i + b]} << (8 * b);
    compress(m);
  }
  // The top byte holds the length modulo 256, the rest the 0 to 7 bytes left over. For 10 bytes
  // that is 10 in the top byte and bytes 8 and 9 in the lowest two. This block is mixed in even
  // when nothing is left over.
  std::uint64_t last = std::uint64_t{bytes.size() & 0xff} << 56;
  for (std::size_t b = 0; whole + b < bytes.size(); ++b) {
    last |= std::uint64_t{bytes[whole + b]} << (8 * b);
  }
  compress(last);

  s.v2 ^= 0xee;
  for (int i = 0; i < D; ++i) s.round();
  std::uint64_t h1 = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
  s.v1 ^= 0xdd;
  for (int i = 0; i < D; ++i) s.round();
  std::uint64_t h2 = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
  return {h1, h2};
}

}  // namespace quenvale
