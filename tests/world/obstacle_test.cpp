// Obstacles: created without the body step, drawn as white-rimmed striped discs.
#include <gtest/gtest.h>

#include <set>

#include "machine/graphics.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// Velocity and slot are filled before Init, so an Init that reset them would fail here. An x of
// -20 must come back unclamped.
TEST(ObstacleTest, InitLeavesVelocityAndSlotAlone) {
  Obstacle obstacle;
  obstacle.vx = 0.5;
  obstacle.vy = -0.5;
  obstacle.slot = 9;
  obstacle.Init(-20, 470, 17);
  EXPECT_EQ(obstacle.x, -20.0);
  EXPECT_EQ(obstacle.y, 470.0);
  EXPECT_EQ(obstacle.radius, 17);
  EXPECT_EQ(obstacle.vx, 0.5);
  EXPECT_EQ(obstacle.vy, -0.5);
  EXPECT_EQ(obstacle.slot, 9);
}

TEST(ObstacleTest, DrawsAWhiteRimAroundGreenStripes) {
  FreshProgram();
  // Colour 4 is neither rim nor stripe, so a Draw that relied on the current colour would fail
  // below.
  graph.SetColor(4);
  Obstacle obstacle;
  obstacle.Init(200, 200, 12);
  obstacle.Draw();
  for (const auto& [x, y] : {std::pair{212, 200}, {188, 200}, {200, 188}, {200, 212}}) {
    EXPECT_EQ(graph.Pixel(x, y), 15) << x << "," << y;
  }
  // The box's corners lie about 11.3 px from the centre, within the radius of 12, so the rim stays
  // out.
  std::set<int> inside;
  for (int y = 192; y <= 208; ++y) {
    for (int x = 192; x <= 208; ++x) inside.insert(graph.Pixel(x, y));
  }
  EXPECT_TRUE(inside.count(2)) << "stripes in green";
  for (const int colour : inside) EXPECT_TRUE(colour == 0 || colour == 2) << colour;
  EXPECT_EQ(graph.Pixel(213, 200), 0);
}

}  // namespace
