// The fish's figure, the colour it settles on, when it is drawn or erased,
// and what a re-created fish keeps.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "machine/graphics.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

constexpr std::uint8_t background = 0;  // a cleared screen, shown in the background colour

// Number of pixels of the given colour in the box around a fish at (x, y).
int CountAround(int x, int y, std::uint8_t colour) {
  int count = 0;
  for (int py = y - 8; py <= y + 8; ++py) {
    for (int px = x - 10; px <= x + 10; ++px) count += graph.Pixel(px, py) == colour;
  }
  return count;
}

Fish MakeFish(double x, double y, std::uint8_t radius, bool facingRight) {
  Fish fish;
  fish.x = x;
  fish.y = y;
  fish.radius = radius;
  fish.facingRight = facingRight;
  return fish;
}

TEST(FishFigure, TailBehindEyeAhead) {
  struct Case {
    std::uint8_t radius;
    bool facingRight;
    int tailTipX;  // both tail lines end here, r above and below the centre
    int beyondX;   // one pixel further out: empty
    int eyeEdgeX;  // the eye's outer point on the centre row
    int gapX;      // the same point of an eye on the wrong side: empty
  } const cases[] = {
      {3, true, 96, 95, 101, 102},
      {3, false, 104, 105, 99, 98},
      {4, true, 94, 93, 102, 98},
      {4, false, 106, 107, 98, 102},
  };
  for (const Case& c : cases) {
    FreshProgram();
    MakeFish(100, 100, c.radius, c.facingRight).Draw(5);
    SCOPED_TRACE(testing::Message() << "r" << int{c.radius} << " right " << c.facingRight);
    const int r = c.radius;
    EXPECT_EQ(graph.Pixel(100 + r, 100), 5);  // the body circle
    EXPECT_EQ(graph.Pixel(100 - r, 100), 5);
    EXPECT_EQ(graph.Pixel(c.tailTipX, 100 - r), 5);
    EXPECT_EQ(graph.Pixel(c.tailTipX, 100 + r), 5);
    EXPECT_EQ(graph.Pixel(c.beyondX, 100 - r), background);
    EXPECT_EQ(graph.Pixel(c.beyondX, 100 + r), background);
    EXPECT_EQ(graph.Pixel(c.eyeEdgeX, 100), 5);
    EXPECT_EQ(graph.Pixel(c.gapX, 100), background);
  }
}

TEST(FishFigure, CentreRoundsHalvesAwayFromZero) {
  FreshProgram();
  MakeFish(100.5, 99.5, 3, true).Draw(5);
  EXPECT_EQ(graph.Pixel(104, 100), 5);  // body at X = 101, Y = 100
  EXPECT_EQ(graph.Pixel(98, 100), 5);
  EXPECT_EQ(graph.Pixel(97, 97), 5);  // tail tip
}

TEST(FishShow, ColourAndVisibilityRules) {
  struct Case {
    bool visible, colouredFish, hideBehindObstacles;
    std::uint8_t colour;  // stored after Show, from 4
    bool drawn;
  } const cases[] = {
      {true, true, true, 4, true},     {true, true, false, 4, true},
      {true, false, true, 15, true},   {true, false, false, 15, true},
      {false, true, true, 7, false},   {false, true, false, 7, true},
      {false, false, true, 15, false}, {false, false, false, 15, true},
  };
  for (const Case& c : cases) {
    FreshProgram();
    settings.colouredFish = c.colouredFish;
    settings.hideBehindObstacles = c.hideBehindObstacles;
    Fish fish = MakeFish(200, 200, 4, true);
    fish.visible = c.visible;
    fish.colour = 4;
    fish.Show();
    SCOPED_TRACE(testing::Message() << c.visible << c.colouredFish << c.hideBehindObstacles);
    EXPECT_EQ(fish.colour, c.colour);
    EXPECT_EQ(CountAround(200, 200, c.colour) > 0, c.drawn);
    EXPECT_EQ(CountAround(200, 200, background) == 21 * 17, !c.drawn);

    // Erase removes exactly what Show drew, and leaves a hidden fish alone.
    fish.Draw(5);
    fish.Erase();
    EXPECT_EQ(CountAround(200, 200, 5) == 0, c.drawn);
  }
}

TEST(FishInit, KeepsFacingSightAndColourOfTheRecord) {
  FreshProgram();
  Fish& fish = world.fishTable[5];
  fish.facingRight = true;
  fish.visible = true;
  fish.colour = 13;
  fish.radius = 4;
  fish.Init(5, 3, 10, 20, 1.5, -0.5);
  EXPECT_TRUE(fish.facingRight);
  EXPECT_TRUE(fish.visible);
  EXPECT_EQ(fish.colour, 13);
  EXPECT_EQ(fish.radius, 3);
  EXPECT_EQ(fish.slot, 5);
  EXPECT_EQ(fish.x, 10);
  EXPECT_EQ(fish.y, 20);
  EXPECT_EQ(fish.vx, 1.5);
  EXPECT_EQ(fish.vy, -0.5);
}

}  // namespace
