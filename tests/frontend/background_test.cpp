// The attract background: its deal from the random sequence and the options it forces.
#include "frontend/background.h"

#include "core/random.h"
#include "core/settings.h"
#include "menu_fixture.h"
#include "world/bodies.h"

namespace {

using BackgroundTest = MenuTest;

// Replays the deal by hand: the generator is put back to its start after the rebuild and the same
// draws are made again. An extra, missing or swapped draw in RebuildBackground shifts the values
// after it. Obstacles draw x, y and radius, but fish draw their radius before y.
TEST_F(BackgroundTest, DealsFromTheSequenceInTheWrittenOrder) {
  RebuildBackground(menu);
  // Fatal, since the loops below count on these sizes; both tables are used from index 1.
  ASSERT_EQ(world.obstacleCount, 40);
  ASSERT_EQ(world.fishCount, 30);
  randomState = RandomState{};
  for (int i = 1; i <= 40; ++i) {
    // The smallest x is 250, right of the panel's frame at 230. Each draw has a statement of its
    // own, which fixes the order of the calls.
    const int x = 250 + Random(639 - 250);
    const int y = Random(479);
    const int radius = 5 + Random(10);
    const Obstacle& obstacle = world.obstacleTable[i];
    EXPECT_EQ(obstacle.x, x) << i;
    EXPECT_EQ(obstacle.y, y) << i;
    EXPECT_EQ(obstacle.radius, radius) << i;
  }
  for (int i = 1; i <= 30; ++i) {
    const int radius = 3 + Random(2);
    const int y = Random(479);
    const Fish& fish = world.fishTable[i];
    EXPECT_EQ(fish.radius, radius) << i;
    EXPECT_EQ(fish.y, y) << i;
    EXPECT_EQ(fish.slot, i);
    // All fish start at one x left of the screen, heading right at one speed, so the deal varies
    // only their height and size.
    EXPECT_EQ(fish.x, -50.0);
    EXPECT_EQ(fish.vx, 1.0);
    EXPECT_EQ(fish.vy, 0.0);
  }
  EXPECT_EQ(world.diver.x, -479.0);
  EXPECT_EQ(world.diver.y, 0.0);
}

TEST_F(BackgroundTest, FirstPassDealsBeforeAnythingDraws) {
  RunMenuPass(menu);
  EXPECT_FALSE(menu.rebuildBackground);
  // A copy, because SetUp and the second rebuild write over the global world.
  const World afterPass = world;
  SetUp();
  RebuildBackground(menu);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(afterPass.obstacleTable[i].x, world.obstacleTable[i].x) << i;
    EXPECT_EQ(afterPass.obstacleTable[i].y, world.obstacleTable[i].y) << i;
  }
}

// The menu state and waterline are made nonzero first, so their zeros afterwards are the rebuild's
// work. The two choices get opposite values, so forcing both to one value would show.
TEST_F(BackgroundTest, ForcesTheDisplayOptionsOffAndKeepsTheChoices) {
  menu.chosenHideBehindObstacles = true;
  menu.chosenColouredFish = false;
  menu.menuState = helpScreen;
  world.waterline = 100;
  RebuildBackground(menu);
  EXPECT_FALSE(settings.hideBehindObstacles);
  EXPECT_FALSE(settings.colouredFish);
  EXPECT_TRUE(menu.chosenHideBehindObstacles);
  EXPECT_FALSE(menu.chosenColouredFish);
  EXPECT_EQ(menu.menuState, 0);
  EXPECT_EQ(world.waterline, 0);
}

// All four pairs are tried, so taking one setting for the other fails on the two mixed pairs.
TEST_F(BackgroundTest, EnteringTheMenuTakesTheChoicesFromTheSettings) {
  const bool choices[] = {false, true};
  for (const bool hide : choices) {
    for (const bool coloured : choices) {
      settings.hideBehindObstacles = hide;
      settings.colouredFish = coloured;
      const MenuVariables entered = EnterMainMenu();
      EXPECT_EQ(entered.chosenHideBehindObstacles, hide);
      EXPECT_EQ(entered.chosenColouredFish, coloured);
      EXPECT_TRUE(entered.rebuildBackground);
      EXPECT_FALSE(entered.menuLatch);
      EXPECT_EQ(entered.selectedItem, 0);
    }
  }
}

TEST_F(BackgroundTest, FirstBackgroundIsTheSameInEveryRun) {
  for (int pass = 0; pass < 5; ++pass) RunMenuPass(menu);
  // Picture and world are both copied before SetUp starts the program anew; the second five passes
  // must then arrive at the same pixels and fish.
  const Framebuffer first = graph.Pixels();
  const World firstWorld = world;
  SetUp();
  for (int pass = 0; pass < 5; ++pass) RunMenuPass(menu);
  EXPECT_TRUE(graph.Pixels() == first);
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(world.fishTable[i].x, firstWorld.fishTable[i].x) << i;
    EXPECT_EQ(world.fishTable[i].y, firstWorld.fishTable[i].y) << i;
  }
}

// With cy at 239 the frame runs from (10, 139) to (230, 339); the fifth point lies on its bottom
// edge.
TEST_F(BackgroundTest, PanelFrameDrawnInWhite) {
  RunMenuPass(menu);
  const struct {
    int x;
    int y;
  } corners[] = {{10, cy - 100}, {230, cy - 100}, {10, cy + 100}, {230, cy + 100}, {120, cy + 100}};
  for (const auto& p : corners) EXPECT_EQ(graph.Pixel(p.x, p.y), 15) << p.x << "," << p.y;
}

}  // namespace
