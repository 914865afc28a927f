// The player's choices from the main menu, and the tables that go with them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct Settings {
  std::int16_t difficulty = 2;    // 1..3
  std::int16_t frameDelayMs = 5;  // 0..50 in steps of 5
  bool hideBehindObstacles = true;
  bool colouredFish = true;
};

extern Settings settings;

// Indexed by difficulty 1..3; entry 0 is never used.
inline constexpr std::array<std::string_view, 4> difficultyNames{"", "LAHKA", "NORMALNA", "TAZKA"};
inline constexpr std::array<double, 4> chaseSpeed{0.0, 1.0, 1.2, 1.6};
inline constexpr std::array<std::string_view, 2> yesNoTexts{"NIE", "ANO"};
