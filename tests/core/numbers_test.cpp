// Rounding, squared distances, number texts and the random sequence.
#include <gtest/gtest.h>

#include <vector>

#include "core/numbers.h"
#include "core/random.h"

TEST(Round, HalvesGoAwayFromZero) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  for (const Case c : {Case{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.5, -1}, {10.5, 11}, {0.49, 0}}) {
    EXPECT_EQ(Round(c.value), c.expected) << c.value;
  }
}

TEST(DistSq, RoundsTheSumOfSquares) {
  EXPECT_EQ(DistSq(0, 0, 3, 4), 25);
  EXPECT_EQ(DistSq(0, 0, 0.5, 0.5), 1);
  EXPECT_EQ(DistSq(3, 4, 0, 0), 25);
  EXPECT_EQ(DistSq(0, 0, 0.5, 0), 0);  // 0.25 rounds down
}

TEST(IntToText, ShortestDecimal) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(-15), "-15");
  EXPECT_EQ(IntToText(32767), "32767");
  EXPECT_EQ(IntToText(-32768), "-32768");
}

std::vector<std::uint16_t> Draws(std::uint16_t n, int count) {
  randomState = RandomState{};
  std::vector<std::uint16_t> values;
  for (int i = 0; i < count; ++i) values.push_back(Random(n));
  return values;
}

TEST(Random, FixedSequenceFromAFreshStart) {
  EXPECT_EQ(Draws(639, 6), (std::vector<std::uint16_t>{0, 20, 550, 129, 174, 429}));
  EXPECT_EQ(Draws(10, 6), (std::vector<std::uint16_t>{0, 0, 8, 2, 2, 6}));
  EXPECT_EQ(Draws(65535, 1), (std::vector<std::uint16_t>{0}));
}

TEST(Random, CountOfOneStillAdvances) {
  randomState = RandomState{};
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(Random(639), 20);  // the second value of the sequence
}
