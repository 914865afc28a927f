// The 13-byte record: its score bytes and its name.
#include <gtest/gtest.h>

#include "scores/highscores.h"

namespace {

// Checks how an entry packs a signed score into two bytes and keeps a length beside ten name
// bytes, through its setters, its getters and the raw fields.
TEST(HighScoreEntryTest, ScoreIsSignedLowByteFirst) {
  struct ScoreCase {
    std::int16_t score;
    std::uint8_t low;
    std::uint8_t high;
  };
  // Negative scores are in two's complement: -300 is 65536 - 300 = 0xFED4, stored as D4, FE.
  const ScoreCase cases[] = {{0, 0x00, 0x00},   {1, 0x01, 0x00},      {300, 0x2C, 0x01},
                             {-1, 0xFF, 0xFF},  {-32768, 0x00, 0x80}, {32767, 0xFF, 0x7F},
                             {-300, 0xD4, 0xFE}};
  for (const ScoreCase& c : cases) {
    HighScoreEntry entry;
    entry.SetScore(c.score);
    EXPECT_EQ(entry.scoreBytes[0], c.low) << c.score;
    EXPECT_EQ(entry.scoreBytes[1], c.high) << c.score;
    EXPECT_EQ(entry.Score(), c.score);
  }
}

TEST(HighScoreEntryTest, SetNameKeepsTheBytesAfterIt) {
  HighScoreEntry entry;
  entry.SetName("Mr. Bezmen");
  entry.SetName("ABD");
  EXPECT_EQ(entry.nameLength, 3);
  EXPECT_EQ(entry.Name(), "ABD");
  // Three new bytes replace "Mr." and the other seven stay.
  EXPECT_EQ(std::string(entry.name.data(), 10), "ABD Bezmen");
  entry.SetName("");
  EXPECT_EQ(entry.nameLength, 0);
  EXPECT_EQ(entry.Name(), "");
  EXPECT_EQ(std::string(entry.name.data(), 10), "ABD Bezmen");
}

TEST(HighScoreEntryTest, NameIsAtMostTenCharacters) {
  HighScoreEntry entry;
  entry.SetName("ABCDEFGHIJKL");
  EXPECT_EQ(entry.nameLength, 10);
  EXPECT_EQ(entry.Name(), "ABCDEFGHIJ");
  // A length set directly, past SetName's limit, is still clipped when the name is read.
  entry.nameLength = 200;
  EXPECT_EQ(entry.Name(), "ABCDEFGHIJ");
}

}  // namespace
