#pragma once
#include <string>
#include <string_view>

#include "shell/result.hh"

namespace quenvale::net {

// Strict standard Base64 (RFC 4648): its alphabet only, "=" padding to a
// multiple of four, no whitespace and no bits set beyond the last byte, so
// each byte string has exactly one accepted spelling.
result<std::string> decode_base64(std::string_view text);

}  // namespace quenvale::net
