// The game's single random sequence.
#include "core/random.h"

RandomState randomState;

std::uint16_t Random(std::uint16_t n) {
  randomState.seed = randomState.seed * 134775813u + 1u;
  return static_cast<std::uint16_t>((std::uint64_t{randomState.seed} * n) >> 32);
}
