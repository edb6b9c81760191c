#pragma once
// The maker's signature over a published bundle's record.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/result.hh"

namespace quenvale::ota {

// The signed text: build, "|", the digest as received, "|", minimum core
// level in decimal.
std::string bundle_message(std::string_view build, std::string_view sha256, std::uint32_t min_core);

// Checks the Ed25519 signature `signature` (Base64, 64 bytes) of `message`
// under `key` (Base64, 32 bytes). Errors: the decoder's or the signature
// library's text, "khoá sai" for a key of another length, "chữ ký không hợp
// lệ" for a signature that does not verify.
status verify_bundle_signature(std::string_view key, std::string_view message,
                               std::string_view signature);

}  // namespace quenvale::ota
