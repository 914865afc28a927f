// Creating bodies in place and the plain motion step.
#include <gtest/gtest.h>

#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// These values are exact in binary, so equality is a fair test. The step must leave the velocity
// as it was.
TEST(BodyTest, MoveAddsVelocityToPosition) {
  Body body;
  body.Init(3, 10.5, -2, 0.25, -1.5);
  EXPECT_EQ(body.slot, 3);
  body.Move();
  EXPECT_EQ(body.x, 10.75);
  EXPECT_EQ(body.y, -3.5);
  EXPECT_EQ(body.vx, 0.25);
  EXPECT_EQ(body.vy, -1.5);
}

struct RadiusCase {
  std::uint8_t size;
  std::uint8_t radius;
};

class PearlRadius : public ::testing::TestWithParam<RadiusCase> {};

// The halving drops the remainder: size 5 gives 2 + 2 = 4, the same as size 4. Size 9 would give 6
// and is held at 5. The four different motion values show up any swapped arguments of Init.
TEST_P(PearlRadius, HalfTheSizePlusTwoAtMostFive) {
  Pearl pearl;
  pearl.Init(4, GetParam().size, 1, 2, 3, 4);
  EXPECT_EQ(pearl.size, GetParam().size);
  EXPECT_EQ(pearl.radius, GetParam().radius);
  EXPECT_EQ(pearl.slot, 4);
  EXPECT_EQ(pearl.x, 1.0);
  EXPECT_EQ(pearl.y, 2.0);
  EXPECT_EQ(pearl.vx, 3.0);
  EXPECT_EQ(pearl.vy, 4.0);
}

INSTANTIATE_TEST_SUITE_P(BySize, PearlRadius,
                         ::testing::Values(RadiusCase{0, 2}, RadiusCase{1, 2}, RadiusCase{2, 3},
                                           RadiusCase{3, 3}, RadiusCase{4, 4}, RadiusCase{5, 4},
                                           RadiusCase{6, 5}, RadiusCase{9, 5}, RadiusCase{255, 5}));

// Pearls are numbered from 1, and carried == 0 means empty hands, so entry 0 is no live pearl and
// has size 0.
TEST(WorldTest, FreshWorldIsEmptyWithTheSurfaceAtHundred) {
  FreshProgram();
  EXPECT_EQ(world.pearlCount, 0);
  EXPECT_EQ(world.fishCount, 0);
  EXPECT_EQ(world.obstacleCount, 0);
  EXPECT_EQ(world.waterline, 100);
  EXPECT_EQ(world.pearlTable[0].size, 0);
  EXPECT_EQ(world.diver.lives, 0);
}

}  // namespace
