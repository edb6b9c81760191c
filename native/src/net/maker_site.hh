#pragma once
// The maker's side of this build, set when the project is configured (see the
// README's "Native shell" section); none of it is in the sources.
#include <string>

namespace quenvale {

struct maker_site {
  // The maker's host name, as in "https://<host>/"; empty in a build without it.
  std::string host;
  // Signs every request to the host: 64 hexadecimal characters, themselves the
  // HMAC key bytes. Empty in a build without it. Never logged or answered.
  std::string signing_key;
  // Verifies published web bundles: an Ed25519 public key in standard Base64.
  std::string bundle_key;
};

// This build's settings.
const maker_site& built_site();

}  // namespace quenvale
