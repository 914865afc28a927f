// Rounding, squared distances, number texts and the random sequence.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "core/random.h"

TEST(Round, HalvesGoAwayFromZero) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  // The largest double below a half: adding 0.5 to it rounds up to 1.
  const double belowHalf = std::nextafter(0.5, 0.0);
  for (const Case c : {Case{2.5, 3},
                       {-2.5, -3},
                       {2.4999, 2},
                       {-0.5, -1},
                       {10.5, 11},
                       {0.49, 0},
                       {belowHalf, 0},
                       {-belowHalf, 0}}) {
    EXPECT_EQ(Round(c.value), c.expected) << c.value;
  }
}

// Halves away from zero, from the library's nearest-even rounding, which
// follows the hardware on every host (std::round itself is off by one at
// 0.49999999999999994 in mingw-w64's library).
double LibraryRound(double value) {
  const double whole = std::trunc(value);
  if (std::fabs(value - whole) == 0.5) return whole + std::copysign(1.0, value);
  return std::nearbyint(value);
}

TEST(Round, AgreesWithTheLibraryEverywhere) {
  std::mt19937_64 gen(1995);
  std::uniform_real_distribution<double> wide(-5.0e6, 5.0e6);
  std::uniform_int_distribution<int> whole(-100000, 100000);
  for (int i = 0; i < 200000; ++i) {
    const double value = wide(gen);
    const double half = whole(gen) + 0.5;  // exact halves, both signs
    const double below = std::nextafter(half, 0.0);
    for (const double v : {value, half, -half, below, -below}) {
      ASSERT_EQ(Round(v), static_cast<std::int32_t>(LibraryRound(v))) << v;
    }
  }
}

TEST(DistSq, RoundsTheSumOfSquares) {
  EXPECT_EQ(DistSq(0, 0, 3, 4), 25);
  EXPECT_EQ(DistSq(0, 0, 0.5, 0.5), 1);
  EXPECT_EQ(DistSq(3, 4, 0, 0), 25);
  EXPECT_EQ(DistSq(0, 0, 0.5, 0), 0);  // 0.25 rounds down
}

// Every range test against an obstacle takes the capped distance: it must
// answer exactly as DistSq would, at the limit's edge and its halves too.
TEST(DistSqAtMost, IsTheSmallerOfDistSqAndTheLimit) {
  const std::int32_t limits[] = {0, 1, 2, 25, 64, 100, 257, 10000};
  std::mt19937_64 gen(29);
  std::uniform_real_distribution<double> offset(-110.0, 110.0);
  std::vector<std::pair<double, double>> points;
  for (int i = -48; i <= 48; ++i) {
    for (int j = -48; j <= 48; ++j) points.emplace_back(0.25 * i, 0.25 * j);  // halves and quarters
  }
  for (int i = 0; i < 20000; ++i) points.emplace_back(offset(gen), offset(gen));
  points.emplace_back(std::sqrt(99.5), 0);  // just under 100 once squared
  points.emplace_back(10, 0);
  points.emplace_back(0, -16.0312);
  for (const std::int32_t limit : limits) {
    for (const auto& [dx, dy] : points) {
      const double x = 321.375 + dx;
      const double y = 240.625 + dy;
      ASSERT_EQ(DistSqAtMost(x, y, 321.375, 240.625, limit),
                std::min(DistSq(x, y, 321.375, 240.625), limit))
          << "limit " << limit << " at " << dx << "," << dy;
    }
  }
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
