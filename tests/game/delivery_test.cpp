// The window above the boat, and what a delivered pearl does.
#include <gtest/gtest.h>

#include "core/random.h"
#include "game/frame.h"
#include "game/level.h"
#include "game/play.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// Gives each test a game at level 4 with the boat at x = 300 and three pearls in entries 1 to 3.
// No level is dealt, so the tests place whatever else they need. Loops over cases call SetUp
// again, because a delivery changes the count, the score and the table.
class Delivery : public testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    SetUpNewGame();
    game.level = 4;
    world.boat.x = 300;
    // Three pearls, told apart by size and x.
    world.pearlCount = 3;
    // The size equals the entry number, so the score after one delivery names the pearl that was
    // taken, and x = 100 * i shows which pearl an entry holds now.
    for (int i = 1; i <= 3; ++i) {
      world.pearlTable[i].Init(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 100 * i,
                               300, 0, 0);
    }
  }
};

struct WindowCase {
  double x;
  double y;
  bool delivered;
};

TEST_F(Delivery, WindowEdgesAreStrict) {
  // With the boat at 300 the window is 300 < x < 350 and y < 100, with the limits themselves
  // outside. It has no upper end, so y = -200 still counts.
  const WindowCase cases[] = {
      {325, 50, true},     {300, 50, false},  {300.001, 50, true}, {350, 50, false},
      {349.999, 50, true}, {325, 100, false}, {325, 99.999, true}, {325, 140, false},
      {299, 50, false},    {325, -200, true},
  };
  for (const WindowCase& c : cases) {
    Pearl pearl;
    pearl.x = c.x;
    pearl.y = c.y;
    EXPECT_EQ(OverBoat(pearl), c.delivered) << c.x << ", " << c.y;
  }
}

struct CarriedCase {
  std::uint8_t delivered;
  // An index into the pearl table, where 0 means that nothing is carried.
  std::uint8_t carriedBefore;
  std::uint8_t carriedAfter;
};

TEST_F(Delivery, RemovalMovesTheLastPearlAndTheCarriedIndex) {
  // The last pearl fills the gap, so the carried index must follow it: delivering 1 while carrying
  // 3 gives 1. Carrying the delivered pearl itself gives 0, and any other index stays.
  const CarriedCase cases[] = {
      {1, 0, 0}, {1, 1, 0}, {1, 3, 1}, {1, 2, 2}, {3, 3, 0}, {3, 1, 1}, {2, 3, 2},
  };
  for (const CarriedCase& c : cases) {
    SetUp();
    SCOPED_TRACE(testing::Message()
                 << "deliver " << int{c.delivered} << " carrying " << int{c.carriedBefore});
    world.diver.carried = c.carriedBefore;
    DeliverPearl(c.delivered);
    EXPECT_EQ(world.diver.carried, c.carriedAfter);
    EXPECT_EQ(world.pearlCount, 2);
    EXPECT_EQ(game.score, c.delivered);
    // The copied record brought slot 3 with it, so the slot has to be rewritten to match its new
    // entry.
    EXPECT_EQ(world.pearlTable[c.delivered].slot, c.delivered);
    if (c.delivered != 3) {
      EXPECT_EQ(world.pearlTable[c.delivered].x, 300);  // the former third
    }
    EXPECT_FALSE(game.levelDone);
    EXPECT_EQ(game.level, 4);
  }
}

TEST_F(Delivery, SizeSevenLetsThreeFishInFromTheLeft) {
  // Half the size, rounded down, comes in as fish: 7 gives 3, so the count goes from 2 to 5.
  world.pearlTable[2].Init(2, 7, 200, 50, 0, 0);
  world.fishCount = 2;
  world.fishTable[3].facingRight = true;
  // Kept so that the draws made during the delivery can be repeated afterwards and compared.
  const RandomState before = randomState;
  DeliverPearl(2);
  EXPECT_EQ(game.score, 7);
  ASSERT_EQ(world.fishCount, 5);
  randomState = before;
  for (int j = 3; j <= 5; ++j) {
    const Fish& fish = world.fishTable[j];
    EXPECT_EQ(fish.radius, Random(2) + 3);
    EXPECT_EQ(fish.y, Random(479));
    EXPECT_EQ(fish.x, -49.0);
    EXPECT_EQ(fish.vx, 1.0);
    EXPECT_EQ(fish.vy, 0);
    EXPECT_EQ(fish.slot, j);
  }
  EXPECT_TRUE(world.fishTable[3].facingRight);  // Init keeps what the record held
}

struct FishCapCase {
  std::int16_t fishBefore;
  std::uint8_t size;
  std::int16_t fishAfter;
};

TEST_F(Delivery, NewFishStopAtThirty) {
  // Fish are added at half the size, rounded down, until there are 30. From 27, size 7 adds 3;
  // from 29 it adds only 1; size 1 adds none.
  const FishCapCase cases[] = {{2, 1, 2},   {2, 2, 3},   {27, 7, 30},
                               {29, 7, 30}, {30, 9, 30}, {0, 20, 10}};
  for (const FishCapCase& c : cases) {
    SetUp();
    SCOPED_TRACE(testing::Message() << "fish " << c.fishBefore << " size " << int{c.size});
    world.pearlTable[1].Init(1, c.size, 100, 50, 0, 0);
    world.fishCount = c.fishBefore;
    const RandomState before = randomState;
    // Makes the draws expected of the delivery, a radius and a y for each new fish, only to learn
    // the seed they lead to. The state is rewound before the real call.
    for (int j = c.fishBefore; j < c.fishAfter; ++j) {
      Random(2);
      Random(479);
    }
    const std::uint32_t expectedSeed = randomState.seed;
    randomState = before;
    DeliverPearl(1);
    EXPECT_EQ(world.fishCount, c.fishAfter);
    EXPECT_EQ(randomState.seed, expectedSeed);  // two draws per new fish only
  }
}

TEST_F(Delivery, LastPearlRaisesTheLevel) {
  world.pearlCount = 1;
  world.diver.carried = 1;
  DeliverPearl(1);
  EXPECT_EQ(world.pearlCount, 0);
  EXPECT_EQ(world.diver.carried, 0);
  EXPECT_EQ(game.level, 5);
  EXPECT_TRUE(game.levelDone);
}

TEST_F(Delivery, ScoreWrapsAtSixteenBits) {
  game.score = 32766;
  // 32766 + 3 is 32769, which wraps by 65536 to -32767.
  DeliverPearl(3);
  EXPECT_EQ(game.score, -32767);
}

}  // namespace
