// The player's choices from the main menu, read by the fish, the game and the
// score table, and the chase speed each difficulty gives the fish.
#pragma once

#include <array>
#include <cstdint>

// Difficulties run 1..difficultyCount: LAHKA, NORMALNA, TAZKA.
inline constexpr int difficultyCount = 3;

struct Settings {
  std::int16_t difficulty = 2;    // 1..difficultyCount
  std::int16_t frameDelayMs = 5;  // 0..50 in steps of 5
  bool hideBehindObstacles = true;
  bool colouredFish = true;
};

// Global: the settings as the menu left them.
extern Settings settings;

// Indexed by difficulty; entry 0 is never used.
inline constexpr std::array<double, difficultyCount + 1> chaseSpeed{0.0, 1.0, 1.2, 1.6};
