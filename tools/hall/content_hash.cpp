// A recording is named as the store names it.
#include "tools/hall/content_hash.h"

#include <nettle/sha2.h>

#include <algorithm>

#include "store/game_key.h"

std::string ContentHash(const std::string& bytes) {
  return Sha256Hex(bytes);
}

bool IsContentHash(const std::string& text) {
  return text.size() == 2 * SHA256_DIGEST_SIZE && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}
