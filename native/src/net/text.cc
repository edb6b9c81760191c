/*
 * Reads UTF-8 one scalar value at a time and builds validation, truncation and case mapping on
 * that. A single decoder reports each value with its byte length or a failure, and the callers
 * differ in what they do with a failure: validation stops there and reports the offset, while
 * truncation and upper-casing step over one byte and go on. The ASCII helpers work byte by byte
 * without decoding. Nothing is shared between calls.
 */
#include "net/text.hh"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace quenvale::net {
namespace {

// Decodes the scalar value at `at`; nothing for ill-formed UTF-8 (overlong
// forms, surrogates, values above U+10FFFF, cut-short sequences).
std::optional<std::pair<char32_t, std::size_t>> decode_at(std::string_view text, std::size_t at) {
  // Through unsigned char, because a plain char may be signed and bytes from 0x80 up would then
  // compare as negative. The caller must pass an offset inside the text, since the lead byte is
  // read unchecked.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
  std::size_t length;
  char32_t value;
  // The smallest value that needs this many bytes. C0 AF, for instance, would decode to 0x2F,
  // which is below 0x80, so the two-byte form is refused as overlong.
  char32_t least;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: C5 BF starts with 0x05 and becomes 0x05 << 6 | 0x3F,
    // which is 0x17F.
    value = value << 6 | (byte(at + i) & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::pair{value, length};
}

struct ascii_upper {
  char32_t from;
  std::string_view to;
};

constexpr std::array<ascii_upper, 10> non_ascii_to_ascii{{
    {U'\u00DF', "SS"},
    {U'\u0131', "I"},
    {U'\u017F', "S"},
    {U'\uFB00', "FF"},
    {U'\uFB01', "FI"},
    {U'\uFB02', "FL"},
    {U'\uFB03', "FFI"},
    {U'\uFB04', "FFL"},
    {U'\uFB05', "ST"},
    {U'\uFB06', "ST"},
}};

char lower_letter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    auto decoded = decode_at(text, at);
    if (!decoded) return at;
    at += decoded->second;
  }
  return std::nullopt;
}

// The result is a view into the given text, so it lives no longer than that text. A count larger
// than the text holds returns all of it.
std::string_view first_scalars(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (; count > 0 && at < text.size(); --count) {
    auto decoded = decode_at(text, at);
    // An ill-formed byte counts as one scalar, so the loop moves forward on bad input too.
    at += decoded ? decoded->second : 1;
  }
  return text.substr(0, at);
}

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower_letter(c);
  return out;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a prefix does not equal the longer text.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lower_letter(x) == lower_letter(y); });
}

bool is_ascii_alphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string upper_case(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    auto decoded = decode_at(text, at);
    std::size_t length = decoded ? decoded->second : 1;
    // An ill-formed byte gets U+FFFD as a placeholder that matches neither the letters nor the
    // table. The last branch then copies the original byte, not the placeholder.
    char32_t value = decoded ? decoded->first : 0xFFFD;
    if (value >= U'a' && value <= U'z') {
      out.push_back(static_cast<char>(value - U'a' + U'A'));
    } else if (auto it = std::find_if(non_ascii_to_ascii.begin(), non_ascii_to_ascii.end(),
                                      [value](const ascii_upper& m) { return m.from == value; });
               it != non_ascii_to_ascii.end()) {
      out += it->to;
    } else {
      out += text.substr(at, length);
    }
    at += length;
  }
  return out;
}

}  // namespace quenvale::net
