// The high-score records in memory.
#include "scores/highscores.h"

#include <algorithm>

HighScoreTable highScores;

std::int16_t HighScoreEntry::Score() const {
  // Low byte first; stored into 16 bits, 0x8000 and above read as negative.
  const int value = scoreBytes[0] | (scoreBytes[1] << 8);
  return static_cast<std::int16_t>(value);
}

void HighScoreEntry::SetScore(std::int16_t score) {
  const auto bits = static_cast<std::uint16_t>(score);
  scoreBytes[0] = static_cast<std::uint8_t>(bits & 0xFF);
  scoreBytes[1] = static_cast<std::uint8_t>(bits >> 8);
}

std::string_view HighScoreEntry::Name() const {
  const std::size_t length = std::min<std::size_t>(nameLength, name.size());
  return {name.data(), length};
}

void HighScoreEntry::SetName(std::string_view text) {
  const std::size_t length = std::min(text.size(), name.size());
  nameLength = static_cast<std::uint8_t>(length);
  std::copy_n(text.begin(), length, name.begin());
}
