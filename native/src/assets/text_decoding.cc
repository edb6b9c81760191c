/*
 * Decodes percent escapes and UTF-8. percent_decode works on plain bytes and may yield ill-formed
 * UTF-8, which is why find_asset_key passes its output through utf8_lossy. That function and
 * utf8_code_points take their rules for lead bytes from shape_of, but differ on bad input: the
 * first replaces it and goes on, the second gives up on the whole text.
 */
#include "assets/text_decoding.hh"

#include <cstdint>

namespace quenvale {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Length of a sequence led by `lead` and the range its second byte must fall
// in; length 0 for a byte that cannot lead one.
struct sequence_shape {
  int length;
  std::uint8_t low, high;
};

// C0 and C1 are absent because they could only begin overlong forms of ASCII. The narrowed
// second-byte ranges shut out overlong forms after E0 and F0, surrogates after ED and values above
// U+10FFFF after F4.
sequence_shape shape_of(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// The length of the well-formed sequence at the start of `bytes`, or 0.
std::size_t well_formed_length(std::string_view bytes) {
  // `bytes` must not be empty; the loop in utf8_code_points sees to that.
  auto lead = static_cast<std::uint8_t>(bytes[0]);
  if (lead < 0x80) return 1;
  sequence_shape shape = shape_of(lead);
  if (shape.length == 0 || bytes.size() < static_cast<std::size_t>(shape.length)) return 0;
  for (int k = 1; k < shape.length; ++k) {
    auto next = static_cast<std::uint8_t>(bytes[k]);
    bool fits = k == 1 ? next >= shape.low && next <= shape.high : next >= 0x80 && next <= 0xBF;
    if (!fits) return 0;
  }
  return static_cast<std::size_t>(shape.length);
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%41" gives "A", while "%4" at the end stays as it is.
    // Decoded bytes are not read again, so "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto lead = static_cast<std::uint8_t>(bytes[i]);
    if (lead < 0x80) {
      out += bytes[i++];
      continue;
    }
    sequence_shape shape = shape_of(lead);
    std::size_t valid = shape.length == 0 ? 0 : 1;
    // `valid` counts the lead and the bytes that fit after it. At the first misfit it falls behind
    // k, which ends the loop.
    for (int k = 1; valid == static_cast<std::size_t>(k) && k < shape.length; ++k) {
      if (i + k >= bytes.size()) break;
      auto next = static_cast<std::uint8_t>(bytes[i + k]);
      bool fits = k == 1 ? next >= shape.low && next <= shape.high : next >= 0x80 && next <= 0xBF;
      if (fits) ++valid;
    }
    if (shape.length != 0 && valid == static_cast<std::size_t>(shape.length)) {
      out.append(bytes.substr(i, valid));
      i += valid;
    } else {
      out += replacement;
      // The bytes E2 82 41 give one U+FFFD for E2 82, then "A". A byte that cannot lead a sequence
      // has a count of 0, and the minimum of 1 keeps the loop moving.
      i += std::max<std::size_t>(valid, 1);
    }
  }
  return out;
}

std::optional<std::u32string> utf8_code_points(std::string_view bytes) {
  std::u32string points;
  while (!bytes.empty()) {
    std::size_t length = well_formed_length(bytes);
    if (length == 0) return std::nullopt;
    auto lead = static_cast<std::uint8_t>(bytes[0]);
    // The mask keeps the payload bits of the lead: for C3 A9 it is 1F, leaving 3, and (3 << 6) |
    // 29 in hex makes U+00E9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      point = (point << 6) | (static_cast<std::uint8_t>(bytes[k]) & 0x3F);
    }
    points += point;
    bytes.remove_prefix(length);
  }
  return points;
}

}  // namespace quenvale
