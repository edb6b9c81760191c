#pragma once
// SHA-256 and HMAC-SHA-256, written as 64 lower-case hexadecimal characters.
#include <string>
#include <string_view>

namespace quenvale::net {

std::string sha256_hex(std::string_view bytes);
std::string hmac_sha256_hex(std::string_view key, std::string_view message);

}  // namespace quenvale::net
