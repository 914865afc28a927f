// The boat's drift along the surface and its turns at the screen's edges.
#include <gtest/gtest.h>

#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

struct BounceCase {
  double x, vx;
  double expectedX, expectedVx;
};

class BoatBounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(BoatBounce, TurnsOnlyPastTheEdges) {
  FreshProgram();
  const BounceCase& c = GetParam();
  Boat& boat = world.boat;
  boat.Init(0, c.x, 99, c.vx, 0);
  boat.Bounce();
  EXPECT_EQ(boat.x, c.expectedX);
  EXPECT_EQ(boat.vx, c.expectedVx);
  EXPECT_EQ(boat.y, 99.0);
}

// A boat past an edge is put back one pixel inside it, at 1 or 638, with its velocity reversed.
// Exactly 0 or 639 still counts as inside, even when the boat is heading out.
INSTANTIATE_TEST_SUITE_P(Edges, BoatBounce,
                         ::testing::Values(BounceCase{-0.5, -0.5, 1, 0.5},
                                           BounceCase{0, -0.5, 0, -0.5},
                                           BounceCase{639, 0.5, 639, 0.5},
                                           BounceCase{639.5, 0.5, 638, -0.5},
                                           BounceCase{320, 0.5, 320, 0.5}));

// Steps of 0.5 are exact in binary, so the positions can be compared for equality. 640 frames give
// 319 + 320 = 639, still inside; the next reaches 639.5 and turns. From 638, 1276 frames lead to
// 0, and the 1277th reaches -0.5 and turns.
TEST(BoatTest, DriftsFromTheMiddleToTheRightEdgeAndBack) {
  FreshProgram();
  Boat& boat = world.boat;
  boat.Init(0, 319, 99, 0.5, 0);
  const auto frame = [&] {
    boat.Move();
    boat.Bounce();
  };
  for (int i = 0; i < 640; ++i) frame();
  EXPECT_EQ(boat.x, 639.0);
  EXPECT_EQ(boat.vx, 0.5);
  frame();
  EXPECT_EQ(boat.x, 638.0);
  EXPECT_EQ(boat.vx, -0.5);
  for (int i = 0; i < 1277; ++i) frame();
  EXPECT_EQ(boat.x, 1.0);
  EXPECT_EQ(boat.vx, 0.5);
  EXPECT_EQ(boat.y, 99.0);
}

}  // namespace
