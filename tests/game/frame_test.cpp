// Whole frames: deliveries within the pearl pass, and the end of a level.
#include "game/frame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "game/level.h"
#include "game/play.h"
#include "keys.h"
#include "machine/graphics.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// A level in progress with no fish and no obstacles: the boat at x = 300,
// the diver deep below it, pearls placed by each test.
class Frame : public testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    SetUpNewGame();
    // Any level above the first would show a raise; from 3, a finished level must give 4.
    game.level = 3;
    world.boat.Init(0, 300, 99, 0.5, 0);
    world.diver.Init(100, 400);
    world.fishCount = 0;
    world.obstacleCount = 0;
  }

  // Replaces the whole pearl list. Entries count from 1, and each pearl's size is its entry number
  // plus one, so a score tells which pearls were delivered: entries 1 and 2 together give 2 + 3 =
  // 5.
  static void PlacePearls(std::initializer_list<std::pair<double, double>> positions) {
    int i = 0;
    for (const auto& [x, y] : positions) {
      ++i;
      world.pearlTable[i].Init(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i + 1), x, y,
                               0, 0);
    }
    world.pearlCount = static_cast<std::int16_t>(i);
  }
};

TEST_F(Frame, TwoPearlsOverTheBoatAreEachCountedOnce) {
  PlacePearls({{320, 50}, {340, 50}, {100, 300}});  // sizes 2, 3, 4
  RunFrame();
  // Entry 1 is delivered and the last pearl, at x = 100, takes its place; entry 2 is then
  // delivered in the same pass. The second frame must add nothing to the 5.
  EXPECT_EQ(game.score, 5);
  ASSERT_EQ(world.pearlCount, 1);
  EXPECT_EQ(world.pearlTable[1].x, 100);
  RunFrame();
  EXPECT_EQ(game.score, 5);
  EXPECT_FALSE(game.levelDone);
}

TEST_F(Frame, PearlCopiedIntoADeliveredEntryWaitsForTheNextFrame) {
  PlacePearls({{320, 50}, {340, 50}});  // sizes 2, 3
  RunFrame();
  // Here the last pearl is itself over the boat. It moves into entry 1, which the pass has already
  // dealt with, so only size 2 counts now and size 3 follows in the next frame.
  EXPECT_EQ(game.score, 2);
  ASSERT_EQ(world.pearlCount, 1);
  EXPECT_EQ(world.pearlTable[1].x, 340);
  // The moved pearl takes the number of its new entry, 1 instead of 2.
  EXPECT_EQ(world.pearlTable[1].slot, 1);
  EXPECT_FALSE(game.levelDone);
  RunFrame();
  EXPECT_EQ(game.score, 5);
  EXPECT_EQ(world.pearlCount, 0);
  EXPECT_TRUE(game.levelDone);
  EXPECT_EQ(game.level, 4);
}

TEST_F(Frame, CarriedPearlIsDeliveredFromTheDiversHands) {
  PlacePearls({{100, 300}, {200, 300}});
  world.diver.Init(325, 60);
  // The carried value is an entry number, not a size: entry 2 has size 3, hence the score of 3. It
  // must return to 0 with the delivery.
  world.diver.carried = 2;
  RunFrame();
  EXPECT_EQ(world.diver.carried, 0);
  EXPECT_EQ(game.score, 3);
  EXPECT_EQ(world.pearlCount, 1);
}

TEST_F(Frame, FishLetInByADeliverySwimInTheSameFrame) {
  PlacePearls({{320, 50}, {100, 300}});
  // Entry 1 is set again at the same point with size 7 instead of 2, so that this one delivery
  // raises the score enough to let in three fish. The other pearl keeps the level from ending.
  world.pearlTable[1].Init(1, 7, 320, 50, 0, 0);
  RunFrame();
  ASSERT_EQ(world.fishCount, 3);
  for (int j = 1; j <= 3; ++j) EXPECT_NE(world.fishTable[j].x, -49.0) << "fish " << j;
}

TEST_F(Frame, StartsWithTheFlagsClearAndDrawsTheSurface) {
  PlacePearls({{100, 300}});
  // Both flags start out true, so finding them false shows that the frame itself clears them. The
  // undelivered pearl keeps levelDone from being set again.
  game.levelDone = true;
  game.quitGame = true;
  RunFrame();
  EXPECT_FALSE(game.levelDone);
  EXPECT_FALSE(game.quitGame);
  EXPECT_EQ(graph.Pixel(0, 100), 15);
  EXPECT_EQ(graph.Pixel(639, 100), 15);
}

TEST_F(Frame, CtrlRedrawsTheObstacles) {
  PlacePearls({{100, 300}});
  world.obstacleCount = 1;
  // The obstacle goes straight into the table without being drawn. With radius 10 around (500,
  // 300), its top is at y = 290.
  world.obstacleTable[1].Init(500, 300, 10);
  RunFrame();
  EXPECT_EQ(graph.Pixel(500, 290), 0);  // drawn only at the deal
  HoldKey(keyCtrl);
  RunFrame();
  EXPECT_EQ(graph.Pixel(500, 290), 15);  // the white outline's top
}

TEST_F(Frame, LostLifeInTheFrameOfTheLastDeliveryThenTheRaisedLevel) {
  PlacePearls({{320, 50}});
  world.diver.energy = 0;
  RunFrame();
  EXPECT_TRUE(game.levelDone);
  // Held beforehand so that the box, which waits for Enter, returns at once.
  HoldKey(keyEnter);
  EndFrameLoop();
  EXPECT_EQ(graph.Pixel(172, 72), 12);  // the lost-life box, not the next-level one
  EXPECT_EQ(world.diver.lives, 1);
  EXPECT_FALSE(game.quitGame);
  DealLevel();
  // The lost life does not undo the raise: the delivery took the level from 3 to 4, and the new
  // deal follows level 4.
  EXPECT_EQ(world.pearlCount, 8);
}

struct EndCase {
  const char* name;
  std::int16_t energy;
  std::int16_t lives;
  bool levelDone;
  bool quitGame;         // as the pause box left it
  std::uint8_t boxFill;  // 0: no box
  std::int16_t livesAfter;
  bool quitAfter;
};

TEST(EndFrameLoop, BoxAndOutcome) {
  // Energy of 0 or below costs a life, and that box comes before the next-level one. Losing the
  // last life sets quitGame; losing an earlier one leaves it as it was, so a quit chosen in the
  // pause box survives the lost-life box.
  const EndCase cases[] = {
      {"lost a life", 0, 2, false, false, 12, 1, false},
      {"lost the last life", -3, 1, false, false, 4, 0, true},
      {"level finished", 500, 2, true, false, 2, 2, false},
      {"lost life wins over the finished level", -1, 2, true, false, 12, 1, false},
      {"quit from the pause box", 500, 2, false, true, 0, 2, true},
      {"quit and died in the same frame", 0, 2, false, true, 12, 1, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProgram();
    world.diver.energy = c.energy;
    world.diver.lives = c.lives;
    game.levelDone = c.levelDone;
    game.quitGame = c.quitGame;
    HoldKey(keyEnter);
    EndFrameLoop();
    EXPECT_EQ(graph.Pixel(172, 72), c.boxFill);
    EXPECT_EQ(world.diver.lives, c.livesAfter);
    EXPECT_EQ(game.quitGame, c.quitAfter);
  }
}

}  // namespace
