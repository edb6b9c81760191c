#pragma once
// Text helpers of the request command, over UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quenvale::net {

// The offset of the first byte that does not belong to well-formed UTF-8
// (also a sequence cut short by the end), or nothing.
std::optional<std::size_t> first_invalid_utf8(std::string_view text);

// The first `count` Unicode scalar values of valid UTF-8 `text`.
std::string_view first_scalars(std::string_view text, std::size_t count);

// ASCII letters in lower case; every other byte as it is. (The C library's
// case functions follow the process's locale, which the toolkit sets.)
std::string lower_ascii(std::string_view text);
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);
bool is_ascii_alphanumeric(char c);

// `text` under the Unicode upper-case mapping, as far as it can matter for
// telling HTTP methods apart: ASCII letters, and the few other characters
// whose upper case is all ASCII ("ſ" is "S", "ﬆ" is "ST"). Every other
// character stays as it is, and its upper case would not be ASCII either.
std::string upper_case(std::string_view text);

}  // namespace quenvale::net
