// The status panel: level and lives top right, five gauges top left.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/screen_texts.h"

// One gauge's value as it is written into its five cells.
struct StatusValue {
  std::string text;
  std::uint8_t colour = 15;
};

inline constexpr int statusRows = gaugeCount;

// Oxygen, energy, carried pearl, score and weapon, top to bottom.
std::array<StatusValue, statusRows> StatusValues(std::int16_t score);

// Drawn once per level, after the screen is cleared; leaves the text
// justified left and top for the rest of the level.
void DrawStatusLabels(std::int16_t level, std::int16_t lives);
// Blots out the five value cells of every row.
void EraseStatusValues();
void DrawStatusValues(std::int16_t score);
