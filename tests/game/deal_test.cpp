// The start of a game and each level's deal from the random sequence.
#include <gtest/gtest.h>

#include "core/random.h"
#include "game/level.h"
#include "game/play.h"
#include "game/status.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// Every value is first set to something a new game must not keep, so the expectations pass only if
// SetUpNewGame writes them itself.
TEST(StartGame, FirstLevelTwoLivesNoScore) {
  FreshProgram();
  game.level = 7;
  game.score = 99;
  world.waterline = 0;
  world.pearlTable[0].size = 5;
  world.pearlTable[0].x = 12;
  world.diver.lives = 0;
  SetUpNewGame();
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(world.diver.lives, 2);
  EXPECT_EQ(world.waterline, 100);
  // Entry 0 is what a carried index of 0 refers to, so its size must be 0 for the panel to show
  // nothing carried. Real pearls start at entry 1.
  EXPECT_EQ(world.pearlTable[0].size, 0);
  EXPECT_EQ(world.pearlTable[0].radius, 2);
  EXPECT_EQ(world.pearlTable[0].x, 0);
}

// The first level replayed from a fresh sequence, value by value, in the
// order the deal draws them.
TEST(DealLevel, FirstLevelFollowsTheRandomSequence) {
  FreshProgram();
  SetUpNewGame();
  DealLevel();

  EXPECT_EQ(world.boat.x, 319);
  EXPECT_EQ(world.boat.y, 99);
  EXPECT_EQ(world.boat.vx, 0.5);
  EXPECT_EQ(world.boat.vy, 0);
  EXPECT_EQ(world.diver.x, 319);
  EXPECT_EQ(world.diver.y, 95);
  EXPECT_EQ(world.diver.energy, 1000);
  EXPECT_EQ(world.diver.lives, 2);

  // The state after the deal is kept for the last check, then the sequence is rewound so that the
  // loops below can repeat its draws.
  const RandomState dealt = randomState;
  randomState = RandomState{};
  ASSERT_EQ(world.pearlCount, 2);
  for (int i = 1; i <= 2; ++i) {
    const Pearl& pearl = world.pearlTable[i];
    // Size is drawn before x. Random(1) can only give 0, so the size is 1, but the call stays
    // because the replay must make the same calls as the deal.
    EXPECT_EQ(pearl.size, Random(1) + 1);
    EXPECT_EQ(pearl.size, 1);
    EXPECT_EQ(pearl.x, Random(639));
    EXPECT_EQ(pearl.y, 106);
    EXPECT_EQ(pearl.vx, 0);
    EXPECT_EQ(pearl.vy, 0);
    EXPECT_EQ(pearl.slot, i);
  }
  ASSERT_EQ(world.fishCount, 2);
  for (int i = 1; i <= 2; ++i) {
    const Fish& fish = world.fishTable[i];
    // Three draws for each fish, in the order radius, x, y. Swapping these lines would compare the
    // wrong numbers.
    EXPECT_EQ(fish.radius, Random(2) + 3);
    EXPECT_EQ(fish.x, Random(639));
    EXPECT_EQ(fish.y, Random(479));
    EXPECT_EQ(fish.vx, 1.0);
    EXPECT_EQ(fish.vy, 0);
    EXPECT_EQ(fish.slot, i);
  }
  ASSERT_EQ(world.obstacleCount, 100);
  for (int i = 1; i <= 100; ++i) {
    const Obstacle& obstacle = world.obstacleTable[i];
    EXPECT_EQ(obstacle.x, Random(639));
    // Random(354) ends at 353, so y runs from 125 to 478.
    EXPECT_EQ(obstacle.y, 125 + Random(354));
    EXPECT_EQ(obstacle.radius, Random(10) + 5);
  }
  // The replay made 2 * 2 calls for pearls, 2 * 3 for fish and 100 * 3 for obstacles, 310 in all.
  // A draw more or less in the deal would leave another seed.
  EXPECT_EQ(randomState.seed, dealt.seed);  // nothing else drawn
}

struct LevelCase {
  std::int16_t level;
  std::int16_t pearls;
  std::int16_t fish;
};

TEST(DealLevel, CountsAndRangesByLevel) {
  // Both counts are twice the level up to a cap: pearls stop at 20 from level 10, fish at 30 from
  // level 15. Level 14 has 28 fish, still under the cap.
  const LevelCase cases[] = {{1, 2, 2},    {3, 6, 6},    {9, 18, 18}, {10, 20, 20},
                             {14, 20, 28}, {15, 20, 30}, {40, 20, 30}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    FreshProgram();
    SetUpNewGame();
    // Set after SetUpNewGame, which puts the level back to 1, and before the deal that reads it.
    game.level = c.level;
    DealLevel();
    EXPECT_EQ(world.pearlCount, c.pearls);
    EXPECT_EQ(world.fishCount, c.fish);
    EXPECT_EQ(world.obstacleCount, 100);
    for (int i = 1; i <= world.pearlCount; ++i) {
      EXPECT_GE(world.pearlTable[i].size, 1);
      // The size is one plus a draw below the level, so it never exceeds the level number.
      EXPECT_LE(world.pearlTable[i].size, c.level);
      EXPECT_LE(world.pearlTable[i].x, 638);
    }
    for (int i = 1; i <= world.obstacleCount; ++i) {
      EXPECT_GE(world.obstacleTable[i].y, 125);
      EXPECT_LE(world.obstacleTable[i].y, 478);
      EXPECT_GE(world.obstacleTable[i].radius, 5);
      EXPECT_LE(world.obstacleTable[i].radius, 14);
    }
  }
}

TEST(DealLevel, RedealKeepsLivesAndRecreatesTheDiver) {
  FreshProgram();
  SetUpNewGame();
  DealLevel();
  world.diver.lives = 1;
  // A spent diver with a pearl in hand, as after a lost life: the second deal must restore the
  // energy and drop the pearl while lives stay at 1.
  world.diver.energy = -40;
  world.diver.carried = 2;
  DealLevel();
  EXPECT_EQ(world.diver.lives, 1);
  EXPECT_EQ(world.diver.energy, 1000);
  EXPECT_EQ(world.diver.carried, 0);
}

TEST(DealLevel, FreshLevelPanelIsAllWhite) {
  FreshProgram();
  SetUpNewGame();
  game.score = 37;
  DealLevel();
  // In row order: oxygen, energy, size of the carried pearl, score and weapon charge.
  const char* const texts[] = {"100", "100", "0", "37", "0"};
  const auto values = StatusValues(game.score);
  for (int row = 0; row < statusRows; ++row) {
    EXPECT_EQ(values[row].text, texts[row]) << "row " << row;
    EXPECT_EQ(values[row].colour, 15) << "row " << row;
  }
}

}  // namespace
