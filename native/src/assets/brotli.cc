/*
 * Decodes a whole stream by running the streaming decoder again and again, doubling the output
 * buffer each time it fills, until the decoder reports success or cannot go on.
 */
#include "assets/brotli.hh"

#include <brotli/decode.h>

#include <memory>

namespace quenvale {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  // Four times the input, but at least 1024 bytes: a 100-byte stream starts with 1024, a 1000-byte
  // one with 4000. The floor also keeps the size above zero, which doubling could not leave.
  std::vector<std::uint8_t> out(std::max<std::size_t>(stream.size() * 4, 1024));
  std::size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  std::size_t written = 0;
  for (;;) {
    std::size_t available_out = out.size() - written;
    // Worked out anew on each pass, because resize may have moved the buffer. The input pointer
    // and count carry on from where the decoder stopped.
    std::uint8_t* next_out = out.data() + written;
    auto state = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                               &available_out, &next_out, nullptr);
    written = out.size() - available_out;
    if (state == BROTLI_DECODER_RESULT_SUCCESS) {
      if (available_in != 0) return std::nullopt;
      out.resize(written);
      return out;
    }
    if (state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      out.resize(out.size() * 2);
      continue;
    }
    return std::nullopt;  // broken, or the input ended inside the stream
  }
}

}  // namespace quenvale
