// SHA-256 through nettle.
#include "store/game_key.h"

#include <nettle/sha2.h>

#include <cstdint>

// Writes each digest byte as two hex digits, high half first. A game's key is the same hash over
// the start of its recording, cut just after a line break.
std::string Sha256Hex(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : digest) {
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

std::string GameKey(std::string_view recording, int line) {
  std::string_view::size_type end = 0;
  for (int passed = 0; passed < line && end < recording.size(); ++passed) {
    const auto lineBreak = recording.find('\n', end);
    end = lineBreak == std::string_view::npos ? recording.size() : lineBreak + 1;
  }
  return Sha256Hex(recording.substr(0, end));
}
