// The ten best scores of each difficulty, as records in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/settings.h"

// Ranks run 1..rankCount in the table of each difficulty.
inline constexpr int rankCount = 10;
// The longest name a record holds.
inline constexpr std::size_t longestName = 10;
// The name of every rank, with a score of 0, in the table made where none is.
inline constexpr std::string_view fillerName = "pruk";

// 13 bytes, the same in memory as in the file: the name's length, ten name
// bytes, and the score as a little-endian signed 16-bit number.
struct HighScoreEntry {
  std::uint8_t nameLength = 0;
  std::array<char, longestName> name{};
  std::array<std::uint8_t, 2> scoreBytes{};

  std::int16_t Score() const;
  void SetScore(std::int16_t score);
  // The first nameLength characters (at most 10).
  std::string_view Name() const;
  // Writes the length and the characters (at most 10); the name bytes after
  // them keep what the record held, and are saved as they stand.
  void SetName(std::string_view text);

  bool operator==(const HighScoreEntry&) const = default;
};
static_assert(sizeof(HighScoreEntry) == 13);

// entries[difficulty][rank]; index 0 of each is never used.
struct HighScoreTable {
  std::array<std::array<HighScoreEntry, rankCount + 1>, difficultyCount + 1> entries{};

  bool operator==(const HighScoreTable&) const = default;
};

// Global: the table as the program holds it, read at start-up.
extern HighScoreTable highScores;
