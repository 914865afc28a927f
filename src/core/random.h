// The game's single random sequence. It is never seeded from the clock:
// every run deals the same pearls, fish and obstacles.
#pragma once

#include <cstdint>

struct RandomState {
  std::uint32_t seed = 0;
};

// Global: the one random sequence of the run.
extern RandomState randomState;

// An integer from 0 to n - 1; advances the sequence by one step.
std::uint16_t Random(std::uint16_t n);
