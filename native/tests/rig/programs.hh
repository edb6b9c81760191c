#pragma once
// Independent tools the tests check against: openssl and Python.
#include <string>
#include <string_view>
#include <vector>

namespace quenvale::testing {

// Runs `argv` with `input` on its standard input and answers its standard
// output; throws when it cannot start or ends with another code than 0.
std::string run_program(const std::vector<std::string>& argv, std::string_view input = {});

// The interpreter the rig runs on.
std::string python();

// Standard Base64 with padding, by openssl.
std::string openssl_base64(std::string_view bytes);

// The Ed25519 signature of `message` under the rig's bundle key, in Base64,
// by `openssl pkeyutl`.
std::string openssl_bundle_signature(std::string_view message);

}  // namespace quenvale::testing
