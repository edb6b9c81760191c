/*
 * Hashes and keyed hashes come from OpenSSL's one-shot calls, which write raw bytes and their
 * count into a local buffer; lower_hex then spells these out as text.
 */
#include "net/digest.hh"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace quenvale::net {
namespace {

std::string lower_hex(std::string_view bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // Taken as unsigned, so that byte >> 4 is an index from 0 to 15: 0xAF gives "a" and "f".
  for (unsigned char byte : bytes) {
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 0x0F]);
  }
  return text;
}

}  // namespace

// Both can fail only when the library cannot allocate; that ends the command
// as a failed task.
std::string sha256_hex(std::string_view bytes) {
  // Room for the largest digest OpenSSL has; length then says that SHA-256 filled 32 bytes of it.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return lower_hex({reinterpret_cast<const char*>(digest), length});
}

std::string hmac_sha256_hex(std::string_view key, std::string_view message) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac,
           &length) == nullptr) {
    throw std::runtime_error("HMAC-SHA-256 failed");
  }
  return lower_hex({reinterpret_cast<const char*>(mac), length});
}

}  // namespace quenvale::net
