// A free pearl's frame: pushes from pearls and obstacles, water and air, rest,
// bottom and sides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// Builds small scenes in the global world and compares one pearl's Update with results worked out
// by hand. The fixture starts a fresh program before each test, and its helpers append pearls and
// obstacles to the world's tables, where Update finds the others to collide with. The expected
// values fix the order within a frame: contacts move the pearl first, then water or air changes
// its speed, then it moves and meets the bottom or a side.
class PearlMotion : public ::testing::Test {
 protected:
  void SetUp() override { FreshProgram(); }

  static Pearl& Add(std::uint8_t size, double x, double y, double vx = 0, double vy = 0) {
    world.pearlCount = static_cast<std::int16_t>(world.pearlCount + 1);
    Pearl& pearl = world.pearlTable[world.pearlCount];
    pearl.Init(static_cast<std::uint8_t>(world.pearlCount), size, x, y, vx, vy);
    return pearl;
  }

  static void AddObstacle(std::int16_t x, std::int16_t y, std::int16_t radius) {
    world.obstacleCount = static_cast<std::int16_t>(world.obstacleCount + 1);
    world.obstacleTable[world.obstacleCount].Init(x, y, radius);
  }
};

TEST_F(PearlMotion, SinksSlowlyInWaterAndFallsFasterInAir) {
  Pearl& water = Add(0, 100, 200, 0.5, 0);
  Pearl& line = Add(0, 200, 100, 0.5, 0);  // the surface line counts as air
  Pearl& air = Add(0, 300, 50, 0.5, 0);
  for (Pearl* p : {&water, &line, &air}) p->Update();
  EXPECT_DOUBLE_EQ(water.vy, 0.01 * 0.97);
  EXPECT_DOUBLE_EQ(water.vx, 0.5 * 0.97);
  EXPECT_DOUBLE_EQ(water.y, 200 + 0.01 * 0.97);
  for (const Pearl* p : {&line, &air}) {
    EXPECT_DOUBLE_EQ(p->vy, 0.04);
    EXPECT_EQ(p->vx, 0.5);
  }
}

TEST_F(PearlMotion, FreeSinkingApproachesItsLimit) {
  // The limit solves v = (v + 0.01) * 0.97, about 0.323. After 400 frames the gap has shrunk by
  // 0.97^400 to under 2e-6, and the pearl, near y = 229, is still in open water.
  Pearl& pearl = Add(0, 100, 110);
  for (int i = 0; i < 400; ++i) pearl.Update();
  EXPECT_NEAR(pearl.vy, 0.0097 / 0.03, 1e-5);
}

// The vertical speed the water step leaves when it starts from vy.
double AfterWater(double vy) {
  return (vy + 0.01) * 0.97;
}

TEST_F(PearlMotion, RestThresholdKeepsExactlyOneHundredFiftieth) {
  const double threshold = 1.0 / 150;
  // Undoing the water step gives about -0.0031, but rounding can miss the threshold by a few bits.
  // The loops step through neighbouring doubles until the result is exact, at most 64 each way so
  // they end.
  double start = threshold / 0.97 - 0.01;
  for (int i = 0; i < 64 && AfterWater(start) > threshold; ++i) start = std::nextafter(start, -1.0);
  for (int i = 0; i < 64 && AfterWater(start) < threshold; ++i) start = std::nextafter(start, 1.0);
  ASSERT_EQ(AfterWater(start), threshold);
  // Several starts can round to the same result, so this walks down to the first that falls short.
  double below = start;
  while (AfterWater(below) == threshold) below = std::nextafter(below, -1.0);

  Pearl& kept = Add(0, 100, 200, 0, start);
  Pearl& stopped = Add(0, 200, 200, 0, below);
  kept.Update();
  stopped.Update();
  EXPECT_EQ(kept.vy, threshold);
  EXPECT_EQ(stopped.vy, 0.0);
  EXPECT_EQ(stopped.y, 200.0);
}

TEST_F(PearlMotion, PearlsOnTheSameSpotStayTogether) {
  Pearl& p = Add(0, 300, 50);
  // With no distance between them there is no direction to push in, so p just falls by 0.04.
  Add(0, 300, 50);
  p.Update();
  EXPECT_EQ(p.x, 300.0);
  EXPECT_DOUBLE_EQ(p.y, 50.04);
}

TEST_F(PearlMotion, CarriedPearlPushesOthersAndStays) {
  Pearl& free = Add(0, 300, 50);
  Pearl& carried = Add(0, 303, 50);
  world.diver.carried = carried.slot;
  free.Update();
  EXPECT_EQ(free.x, 297.0);  // radii 2 + 2, placed 2 further
  EXPECT_EQ(carried.x, 303.0);
  EXPECT_EQ(carried.y, 50.0);
}

TEST_F(PearlMotion, LaterPearlContactsSeeTheNewPosition) {
  // Measured from the old x = 300, the pearl at 294 would be 6 away and out of reach, leaving p at
  // 297.
  Pearl& p = Add(0, 300, 50);
  Add(0, 303, 50);  // pushes p to x = 297
  Add(0, 294, 50);  // then this one pushes it on to x = 300
  p.Update();
  EXPECT_EQ(p.x, 300.0);
}

TEST_F(PearlMotion, ObstacleContactHalvesTheSpeed) {
  // The speed is hypot(0.3, 0.4) = 0.5, halved to 0.25. The pearl is straight above the centre, so
  // all of it turns vertical.
  Pearl& p = Add(0, 300, 295, 0.3, 0.4);
  AddObstacle(300, 300, 10);
  p.Update();
  // Placed at 10 + 2 + 1 above the centre, leaving upwards at 0.25.
  EXPECT_EQ(p.vx, 0.0);
  EXPECT_NEAR(p.vy, (-0.25 + 0.01) * 0.97, 1e-12);
  EXPECT_NEAR(p.y, 287 + (-0.25 + 0.01) * 0.97, 1e-12);
}

TEST_F(PearlMotion, SecondObstacleStartsFromWhatTheFirstLeft) {
  Pearl& p = Add(0, 300, 295, 0.3, 0.4);
  AddObstacle(300, 300, 10);  // to y = 287, speed 0.25 upwards
  // From y = 295 this one is 15 away and out of reach; from 287 it is 7 away, which is exactly 5 +
  // 2 and counts as contact.
  AddObstacle(300, 280, 5);   // back down to y = 288, speed 0.125
  p.Update();
  EXPECT_NEAR(p.vy, (0.125 + 0.01) * 0.97, 1e-12);
  EXPECT_NEAR(p.y, 288 + (0.125 + 0.01) * 0.97, 1e-12);
}

TEST_F(PearlMotion, PearlAtRestOnAnObstacleSinksAgain) {
  Pearl& p = Add(0, 300, 288);
  AddObstacle(300, 300, 10);
  p.Update();
  // The contact leaves no speed, and 0.0097 is above the rest threshold of 1/150, so the pearl is
  // not stopped.
  EXPECT_NEAR(p.vy, 0.01 * 0.97, 1e-12);
  EXPECT_NEAR(p.y, 287 + 0.01 * 0.97, 1e-12);
}

TEST_F(PearlMotion, BouncesOffTheBottom) {
  Pearl& p = Add(0, 300, 478.9, 0.2, 0.5);
  // The move reaches about 479.39, so y is set back to 478 and the speeds left by the water step
  // are halved, the vertical one reversed.
  p.Update();
  EXPECT_EQ(p.y, 478.0);
  EXPECT_DOUBLE_EQ(p.vy, -((0.5 + 0.01) * 0.97) / 2);
  EXPECT_DOUBLE_EQ(p.vx, 0.2 * 0.97 / 2);
}

struct SideCase {
  double x;
  double expected;
};

class PearlSides : public PearlMotion, public ::testing::WithParamInterface<SideCase> {};

TEST_P(PearlSides, WrapsOnePixelInsideTheOtherSide) {
  Pearl& p = Add(2, GetParam().x, 200);  // radius 3
  p.Update();
  EXPECT_EQ(p.x, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Radius3, PearlSides,
                         ::testing::Values(SideCase{-3.5, 641}, SideCase{642.5, -2},
                                           SideCase{-3, -3}, SideCase{642, 642}));

}  // namespace
