// The diver's steering, friction, screen edges, breathing and obstacles.
#include <cmath>
#include <string>

#include "diver_fixture.h"
#include "machine/graphics.h"

namespace {

// Puts the global world's diver into a chosen state, runs Update through Frames and compares
// position, velocity and counters with worked values; this first test checks Init alone. The
// fixture has already placed the diver at (320, 300), so a test sets only what matters to it
// before the frame. Steering, edges, breathing and contacts are tables of cases. Some of them move
// world.waterline to the diver's height, because friction acts below that line and a downward pull
// above it.
TEST_F(DiverTest, InitKeepsLivesAndResetsTheRest) {
  Diver& d = diver();
  d.lives = 2;
  d.oxygen = 3;
  d.energy = 4;
  d.carried = 5;
  d.weaponCharge = 600;
  d.weaponOn = true;
  d.vx = 1;
  d.vy = -1;
  d.slot = 7;
  d.Init(319, 95);
  EXPECT_EQ(d.lives, 2);
  EXPECT_EQ(d.oxygen, 1000);
  EXPECT_EQ(d.energy, 1000);
  EXPECT_EQ(d.carried, 0);
  EXPECT_EQ(d.weaponCharge, 0);
  EXPECT_FALSE(d.weaponOn);
  EXPECT_EQ(d.x, 319.0);
  EXPECT_EQ(d.y, 95.0);
  EXPECT_EQ(d.vx, 0.0);
  EXPECT_EQ(d.vy, 0.0);
  EXPECT_EQ(d.slot, 0);
}

TEST_F(DiverTest, WaterFrictionSlowsAnUnsteeredDiver) {
  diver().vx = 1.0;
  Frames(1);
  EXPECT_DOUBLE_EQ(diver().vx, 0.95);
  Frames(9);
  // Friction multiplies the speed by 0.95 a frame, and ten frames leave 0.5987.
  EXPECT_NEAR(diver().vx, 0.6, 0.002);
}

TEST_F(DiverTest, NoFrictionOnOrAboveTheSurface) {
  for (const double y : {100.0, 60.0}) {
    // The state is set again for each height, because the frame before has moved the diver and may
    // have changed its speed.
    diver().y = y;
    diver().vx = 1.0;
    diver().vy = 0;
    Frames(1);
    EXPECT_EQ(diver().vx, 1.0) << "y " << y;
  }
}

// One key held for one frame. The key decides which component start and expected refer to: vx for
// left and right, vy for up and down.
struct SteerCase {
  const char* name;
  std::uint16_t key;
  double y;
  double start;            // the steered component
  std::uint8_t pearlSize;  // 0: empty hands
  double expected;
};

class DiverSteering : public DiverTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(DiverSteering, ChangesTheComponentByOneStep) {
  const SteerCase& c = GetParam();
  const bool horizontal = c.key == keyLeft || c.key == keyRight;
  diver().y = c.y;
  (horizontal ? diver().vx : diver().vy) = c.start;
  // carried holds the pearl's entry in the table, and 0 means empty hands, so the pearl goes into
  // entry 1.
  if (c.pearlSize != 0) diver().carried = AddPearl(1, c.pearlSize, 0, 0).slot;
  HoldKey(c.key);
  Frames(1);
  EXPECT_DOUBLE_EQ(horizontal ? diver().vx : diver().vy, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DiverSteering,
    ::testing::Values(SteerCase{"RightUnderLimit", keyRight, 300, 0.5, 0, 0.6},
                      SteerCase{"RightAtLimit", keyRight, 300, 1.0, 0, 1.0},
                      SteerCase{"RightPastLimitWithSmallPearl", keyRight, 300, 0.95, 1, 1.2},
                      SteerCase{"LeftUnderLimit", keyLeft, 300, -0.95, 0, -1.05},
                      SteerCase{"LeftAtLimit", keyLeft, 300, -1.0, 0, -1.0},
                      SteerCase{"SizeTwoPearl", keyRight, 300, 0, 2, 0.1 / (0.2 * 3)},
                      SteerCase{"SizeFourLikeEmptyHands", keyRight, 300, 0, 4, 0.1},
                      SteerCase{"SizeNineSlow", keyRight, 300, 0, 9, 0.05},
                      SteerCase{"DownWithPearlSinks", keyDown, 300, 0.5, 4, 0.61},
                      SteerCase{"UpUnderWater", keyUp, 300, 0, 0, -0.1},
                      SteerCase{"UpAtSurfaceDoesNothing", keyUp, 100, 0, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DiverTest, CarriedPearlTrailsTheDiverByOneFrame) {
  Pearl& pearl = AddPearl(1, 4, 10, 10);
  pearl.vx = 0.3;
  pearl.vy = 0.2;
  diver().carried = 1;
  diver().vx = 0.5;
  HoldKey(keyRight);
  Frames(1);
  // The pearl gets the position the diver had before this frame's move, and its own speed is
  // cleared.
  EXPECT_EQ(pearl.x, 320.0);
  EXPECT_EQ(pearl.y, 300.0);
  EXPECT_EQ(pearl.vx, 0.0);
  EXPECT_EQ(pearl.vy, 0.0);
  // Only vx is steered here, so vy takes the pearl's 0.01 first and friction after it.
  EXPECT_DOUBLE_EQ(diver().vy, 0.01 * 0.95);
}

struct EdgeCase {
  double x, y, vx, vy;
  double expectedX, expectedY, expectedVx, expectedVy;
};

class DiverEdges : public DiverTest, public ::testing::WithParamInterface<EdgeCase> {};

// Starting on the surface line there is no friction, so the move acts alone;
// a diver bounced up off the bottom is above that line and gets the pull.
TEST_P(DiverEdges, WrapsAndBounces) {
  const EdgeCase& c = GetParam();
  // The line goes to the starting height, whichever row the case starts on.
  world.waterline = static_cast<std::int16_t>(c.y);
  diver().x = c.x;
  diver().y = c.y;
  diver().vx = c.vx;
  diver().vy = c.vy;
  Frames(1);
  EXPECT_DOUBLE_EQ(diver().x, c.expectedX);
  EXPECT_DOUBLE_EQ(diver().y, c.expectedY);
  EXPECT_DOUBLE_EQ(diver().vx, c.expectedVx);
  EXPECT_DOUBLE_EQ(diver().vy, c.expectedVy);
}

// A move wraps only past -5 or 644: -4.5 - 0.6 gives -5.1 and lands on 644, while exactly -5
// stays. At the bottom 479 + 0.5 passes 479, so the diver is put on 478 with vx halved and vy
// halved and reversed; 478 is above the waterline of 479, which adds the 0.03. Reaching 479
// exactly does not bounce.
INSTANTIATE_TEST_SUITE_P(Screen, DiverEdges,
                         ::testing::Values(EdgeCase{-4.5, 100, -0.6, 0, 644, 100, -0.6, 0},
                                           EdgeCase{-4.5, 100, -0.5, 0, -5, 100, -0.5, 0},
                                           EdgeCase{643.5, 100, 0.6, 0, -5, 100, 0.6, 0},
                                           EdgeCase{643.5, 100, 0.5, 0, 644, 100, 0.5, 0},
                                           EdgeCase{200, 479, 0.4, 0.5, 200.4, 478, 0.2,
                                                    -0.25 + 0.03},
                                           EdgeCase{200, 478, 0.4, 1.0, 200.4, 479, 0.4, 1.0}));

struct BreathCase {
  double y;
  std::int16_t oxygen, energy;
  std::int16_t expectedOxygen, expectedEnergy;
  double expectedVy;
};

class DiverBreathing : public DiverTest, public ::testing::WithParamInterface<BreathCase> {};

TEST_P(DiverBreathing, OxygenAndEnergyStayInRange) {
  const BreathCase& c = GetParam();
  diver().y = c.y;
  diver().oxygen = c.oxygen;
  diver().energy = c.energy;
  Frames(1);
  EXPECT_EQ(diver().oxygen, c.expectedOxygen);
  EXPECT_EQ(diver().energy, c.expectedEnergy);
  EXPECT_DOUBLE_EQ(diver().vy, c.expectedVy);
}

// Above the line oxygen grows by 5 and stops at 1000, so 998 does not become 1003. On the line
// itself the diver already uses 1 a frame and feels no pull. With no oxygen left energy falls by 1
// instead, but not below 0. The last two rows start with energy out of range and expect it brought
// back to 0 and 1000.
INSTANTIATE_TEST_SUITE_P(Air, DiverBreathing,
                         ::testing::Values(BreathCase{50, 500, 700, 505, 700, 0.03},
                                           BreathCase{50, 998, 700, 1000, 700, 0.03},
                                           BreathCase{100, 500, 700, 499, 700, 0},
                                           BreathCase{300, 0, 5, 0, 4, 0},
                                           BreathCase{300, 0, 0, 0, 0, 0},
                                           BreathCase{300, 10, -3, 9, 0, 0},
                                           BreathCase{300, 10, 1005, 9, 1000, 0}));

struct ObstacleCase {
  const char* name;
  double x, y, vx;  // the diver on the surface line, so only the move acts first
  double expectedX, expectedY, expectedVx, expectedVy;
};

class DiverObstacle : public DiverTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(DiverObstacle, LeavesAtRadiusPlusSevenAtHalfSpeed) {
  const ObstacleCase& c = GetParam();
  world.waterline = static_cast<std::int16_t>(c.y);
  // Entries are used from 1, so a count of 1 means that this entry is the one in play.
  world.obstacleTable[1].Init(300, 100, 10);
  world.obstacleCount = 1;
  diver().x = c.x;
  diver().y = c.y;
  diver().vx = c.vx;
  Frames(1);
  EXPECT_NEAR(diver().x, c.expectedX, 1e-12);
  EXPECT_NEAR(diver().y, c.expectedY, 1e-12);
  EXPECT_NEAR(diver().vx, c.expectedVx, 1e-12);
  EXPECT_NEAR(diver().vy, c.expectedVy, 1e-12);
}

// The contact is judged after the move. Slanted moves to (309, 112), an offset of (9, 12) and a
// distance of 15, so the direction is (0.6, 0.8); 17 along it gives (310.2, 113.6) and half the
// speed gives (0.3, 0.4). A distance of 16 touches and 16.03 does not, although the diver is put
// out at 17. On the centre there is no direction, so the diver stays there and stops.
INSTANTIATE_TEST_SUITE_P(
    Contacts, DiverObstacle,
    ::testing::Values(ObstacleCase{"Straight", 313, 100, -1, 317, 100, 0.5, 0},
                      ObstacleCase{"Slanted", 310, 112, -1, 310.2, 113.6, 0.3, 0.4},
                      ObstacleCase{"AtReach", 317, 100, -1, 317, 100, 0.5, 0},
                      ObstacleCase{"JustOutOfReach", 317.03, 100, -1, 316.03, 100, -1, 0},
                      ObstacleCase{"OnTheCentre", 301, 100, -1, 300, 100, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// Checks the same contact by geometry: the offset (10.2, 13.6) has length 17, and the cross
// product with the velocity, 0.3 * 13.6 - 0.4 * 10.2, is 0 when the two are parallel.
TEST_F(DiverTest, SlantedContactEndsExactlyAtRadiusPlusSeven) {
  world.waterline = 112;
  world.obstacleTable[1].Init(300, 100, 10);
  world.obstacleCount = 1;
  diver().x = 310;
  diver().y = 112;
  diver().vx = -1;
  Frames(1);
  EXPECT_NEAR(std::hypot(diver().x - 300, diver().y - 100), 17.0, 1e-12);
  // Moving straight away from the centre.
  EXPECT_NEAR(diver().vx * (diver().y - 100) - diver().vy * (diver().x - 300), 0, 1e-12);
}

}  // namespace
