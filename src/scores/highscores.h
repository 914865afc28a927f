// The ten best scores of each difficulty and their file "vexa.dat".
#pragma once

#include <array>
#include <cstdint>

// 13 bytes, the same in memory as in the file: the name's length, ten name
// bytes, and the score as a little-endian signed 16-bit number.
struct HighScoreEntry {
  std::uint8_t nameLength = 0;
  std::array<char, 10> name{};
  std::array<std::uint8_t, 2> scoreBytes{};

  std::int16_t Score() const;
  void SetScore(std::int16_t score);
};
static_assert(sizeof(HighScoreEntry) == 13);

// entries[difficulty 1..3][rank 1..10]; index 0 of each is never used.
struct HighScoreTable {
  std::array<std::array<HighScoreEntry, 11>, 4> entries{};
};

extern HighScoreTable highScores;

bool HighScoreFileExists(const char* fileName);
void LoadHighScores();
void CreateDefaultHighScores();
void SaveHighScores();
