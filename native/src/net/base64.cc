/*
 * Decodes Base64 through a table built at compile time, which maps each byte value to its 6 bits
 * or to a mark; groups of four characters gather in an integer and leave it as three bytes, and a
 * padded last group is finished after the loop.
 */
#include "net/base64.hh"

#include <array>
#include <cstdint>

namespace quenvale::net {
namespace {

// Cannot be mistaken for a value, as those end at 63.
constexpr std::uint8_t not_in_alphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> make_values() {
  std::array<std::uint8_t, 256> values{};
  values.fill(not_in_alphabet);
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return values;
}

constexpr auto values = make_values();

error invalid(std::string what) { return make_error("invalid Base64: " + what); }

}  // namespace

result<std::string> decode_base64(std::string_view text) {
  if (text.size() % 4 != 0) {
    return invalid("length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  std::size_t padding = 0;
  // The length is a multiple of 4 here, so a text that is not empty has at least 4 characters and
  // size() - 2 is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t bits = 0;
  // Only the counted padding is skipped; an "=" anywhere else, as in "AB=C", fails the table
  // lookup.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    std::uint8_t value = values[static_cast<unsigned char>(text[i])];
    if (value == not_in_alphabet) {
      return invalid("character at offset " + std::to_string(i) + " is not in the alphabet");
    }
    bits = bits << 6 | value;
    if (i % 4 == 3) {
      bytes.push_back(static_cast<char>(bits >> 16));
      bytes.push_back(static_cast<char>(bits >> 8 & 0xFF));
      bytes.push_back(static_cast<char>(bits & 0xFF));
      bits = 0;
    }
  }
  // The last group: 2 or 3 characters carry 1 or 2 bytes and a few spare bits.
  if (padding == 2) {
    // "TQ==" leaves the values 19 and 16, so bits is 1232: its low 4 bits are 0 and 1232 >> 4 is
    // 77, "M". "TR==" gives 1233 and is refused.
    if (bits & 0x0F) return invalid("bits set after the last byte");
    bytes.push_back(static_cast<char>(bits >> 4));
  } else if (padding == 1) {
    if (bits & 0x03) return invalid("bits set after the last byte");
    bytes.push_back(static_cast<char>(bits >> 10));
    bytes.push_back(static_cast<char>(bits >> 2 & 0xFF));
  }
  return bytes;
}

}  // namespace quenvale::net
