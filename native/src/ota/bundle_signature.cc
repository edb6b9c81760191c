/*
 * Checks an Ed25519 signature with OpenSSL, taking key and signature as Base64 text and the
 * message as raw bytes. Verification decodes and measures the key, then the signature, and only
 * then starts the library, so malformed input gets a specific error and just a mismatch reaches
 * the final one. The message builder is separate: its result must equal the signed text byte for
 * byte, or verification fails.
 */
#include "ota/bundle_signature.hh"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "net/base64.hh"

namespace quenvale::ota {
namespace {

constexpr std::size_t key_bytes = 32;
constexpr std::size_t signature_bytes = 64;

struct pkey_deleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct md_ctx_deleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// The library's own text for its most recent failure.
error library_error(std::string_view what) {
  // Takes one entry from this thread's error queue and drops the others, so that a later failure
  // is not reported with leftovers of this one. A code of 0 means the library queued nothing.
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return make_error(std::string(what));
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return make_error(std::string(what) + ": " + text);
}

const unsigned char* bytes_of(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string bundle_message(std::string_view build, std::string_view sha256,
                           std::uint32_t min_core) {
  // Build "b7", digest "ab12" and level 1 give "b7|ab12|1". Changing order, separator or number
  // format invalidates signatures made over this text.
  return std::string(build) + "|" + std::string(sha256) + "|" + std::to_string(min_core);
}

status verify_bundle_signature(std::string_view key, std::string_view message,
                               std::string_view signature) {
  auto key_data = net::decode_base64(key);
  if (!key_data) return error{key_data.error_text()};
  // The raw-key constructor takes bytes without any wrapping, so a key in PEM or DER form fails
  // here by its length.
  if (key_data->size() != key_bytes) return make_error("khoá sai");
  std::unique_ptr<EVP_PKEY, pkey_deleter> public_key(EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, bytes_of(*key_data), key_data->size()));
  if (!public_key) return library_error("not an Ed25519 public key");

  auto signature_data = net::decode_base64(signature);
  if (!signature_data) return error{signature_data.error_text()};
  if (signature_data->size() != signature_bytes) {
    return make_error("an Ed25519 signature is 64 bytes, not " +
                      std::to_string(signature_data->size()));
  }

  std::unique_ptr<EVP_MD_CTX, md_ctx_deleter> context(EVP_MD_CTX_new());
  if (!context ||
      EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, public_key.get()) != 1) {
    return library_error("Ed25519 verification could not start");
  }
  int verified = EVP_DigestVerify(context.get(), bytes_of(*signature_data), signature_data->size(),
                                  bytes_of(message), message.size());
  ERR_clear_error();
  // OpenSSL answers 1 for a match, 0 for a mismatch and may answer negative for other errors, so
  // testing for non-zero would accept failures. The queue is cleared before this because a
  // mismatch can leave entries in it.
  if (verified != 1) return make_error("chữ ký không hợp lệ");
  return {};
}

}  // namespace quenvale::ota
