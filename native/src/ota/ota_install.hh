#pragma once
// `ota_install`: a published web bundle, checked against the maker's
// signature and its digest, unpacked under web/ and left pending.
//
//   args   {"build", "url", "sha256", "sig", "minCore"}
//   answer null, or an error text
#include <string_view>

#include "shell/async_runtime.hh"
#include "ota/bundle_store.hh"
#include "shell/command.hh"
#include "shell/json.hh"
#include "shell/result.hh"

namespace quenvale::ota {

// `bundle_key`: the build's Ed25519 verification key, in Base64.
result<json> ota_install(shell::async_runtime& runtime, bundle_store& bundles, std::string_view bundle_key,
                         const shell::command_call& call);

}  // namespace quenvale::ota
