// Where a fish swims in one frame: sight of the diver, obstacles, hunting,
// bites, the lone pace and the edges of the water.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

class FishUpdate : public ::testing::Test {
 protected:
  // The tests with case tables call this again for each case. It empties the world, so the next
  // AddFish starts at entry 1 again and no obstacle remains from the case before.
  void SetUp() override {
    FreshProgram();
    world.diver.x = -1000;  // parked out of every fish's sight
    world.diver.y = -1000;
  }

  // Entries are numbered from 1, so the count is raised first and then used as the index. The
  // fields are set directly so that a test can choose the facing, which Init leaves alone. The
  // radius of 3 enters the expected pushes, bites and water limits below.
  static Fish& AddFish(double x, double y, bool facingRight, double vx = 0, double vy = 0) {
    const int i = ++world.fishCount;
    Fish& fish = world.fishTable[i];
    fish.slot = static_cast<std::uint8_t>(i);
    fish.x = x;
    fish.y = y;
    fish.vx = vx;
    fish.vy = vy;
    fish.radius = 3;
    fish.facingRight = facingRight;
    return fish;
  }

  static void AddObstacle(double x, double y, std::int16_t radius) {
    Obstacle& o = world.obstacleTable[++world.obstacleCount];
    o.x = x;
    o.y = y;
    o.radius = radius;
  }

  static void PlaceDiver(double x, double y) {
    world.diver.x = x;
    world.diver.y = y;
  }
};

// The diver is hunted at 90, only seen at 150 and not seen at 250. When hunting, the larger
// distance component gets the full speed and the other its share: (90, 0) is taken as (90, 1),
// giving 1.2 and 1.2 / 90. A distance of 0 counts as 1, so straight above lies to the right, and
// only a fish facing right hunts there.
TEST_F(FishUpdate, HuntsOnlyInRangeAndOnTheSideItFaces) {
  struct Case {
    bool facingRight;
    double diverDx, diverDy;
    bool hunted, visible;
    double vx, vy;  // hunting: towards the diver at 1.2; else the lone pace
  } const cases[] = {
      {false, 90, 0, false, true, -0.7, 0},         // behind it: seen but not hunted
      {false, -90, 0, true, true, -1.2, 1.2 / 90},  // dy 0 counts as 1
      {true, 90, 0, true, true, 1.2, 1.2 / 90},
      {true, 0, -50, true, true, 1.2 / 50, -1.2},  // straight above counts as right
      {false, 0, -50, false, true, -0.7, 0},
      {true, 150, 0, false, true, 0.7, 0},  // visible, out of hunting range
      {true, 250, 0, false, false, 0.7, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Fish& fish = AddFish(300, 300, c.facingRight, c.facingRight ? 0.7 : -0.7);
    PlaceDiver(300 + c.diverDx, 300 + c.diverDy);
    fish.Update();
    SCOPED_TRACE(testing::Message() << c.facingRight << " " << c.diverDx << "," << c.diverDy);
    EXPECT_EQ(fish.visible, c.visible);
    EXPECT_EQ(fish.colour, c.hunted ? 4 : 2);
    EXPECT_DOUBLE_EQ(fish.vx, c.vx);
    EXPECT_DOUBLE_EQ(fish.vy, c.vy);
  }
}

// The diver is 60 to the left on the same row, so vx carries the full hunting speed of each
// difficulty.
TEST_F(FishUpdate, HuntingSpeedFollowsDifficulty) {
  const double speeds[] = {1.0, 1.2, 1.6};
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    SetUp();
    settings.difficulty = static_cast<std::int16_t>(difficulty);
    Fish& fish = AddFish(300, 300, false);
    PlaceDiver(240, 300);
    fish.Update();
    EXPECT_DOUBLE_EQ(fish.vx, -speeds[difficulty - 1]) << difficulty;
  }
}

// The diver is 80 away and would be hunted, so the colour shows whether the obstacle hid it. Being
// near the line is not enough: the obstacle's centre must also project between the two ends. At
// 385 it projects to 85 of 80, and at 295 to -5, so neither hides the diver, although each covers
// one end.
TEST_F(FishUpdate, ObstacleOnTheLineOfSightHidesTheDiver) {
  struct Case {
    double ox, oy;
    std::int16_t radius;
    bool hidden;
  } const cases[] = {
      {340, 300, 5, true},    // halfway between fish and diver
      {340, 320, 5, false},   // beside the line
      {400, 300, 5, false},   // beyond the diver
      {260, 300, 5, false},   // behind the fish
      {385, 300, 10, false},  // covers the diver but projects past its end
      {295, 300, 10, false},  // covers the fish but projects before it
  };
  for (const Case& c : cases) {
    SetUp();
    Fish& fish = AddFish(300, 300, true);
    PlaceDiver(380, 300);
    AddObstacle(c.ox, c.oy, c.radius);
    fish.Update();
    SCOPED_TRACE(testing::Message() << c.ox << "," << c.oy);
    EXPECT_EQ(fish.visible, !c.hidden);
    EXPECT_EQ(fish.colour, c.hidden ? 2 : 4);
  }
}

// The diver is out of sight and the fish starts at rest, so the lone pace adds nothing and the
// velocity is the push alone.
TEST_F(FishUpdate, ObstaclesPushAwayFromTheirCentre) {
  struct Case {
    double ox, oy;
    double vx, vy;
  } const cases[] = {
      {320, 300, -1.125, 0},  // 15 * 10 * 3 / 400 straight away
      {300, 320, 0, -1.125}, {280, 300, 1.125, 0},
      {326, 300, 0, 0},  // DistSq 676: just out of range
      {300, 300, 0, 0},  // on the centre: no direction, no push
  };
  for (const Case& c : cases) {
    SetUp();
    Fish& fish = AddFish(300, 300, true);
    AddObstacle(c.ox, c.oy, 10);
    fish.Update();
    SCOPED_TRACE(testing::Message() << c.ox << "," << c.oy);
    EXPECT_DOUBLE_EQ(fish.vx, c.vx);
    EXPECT_DOUBLE_EQ(fish.vy, c.vy);
  }
}

// A bite takes 10, and two fish biting in the same frame take 20. Nothing stops at zero here: 5
// becomes -5, and the 16-bit value wraps, as -32763 - 10 = -32773 is stored as 32763. Colour 13
// marks a fish that has bitten.
TEST_F(FishUpdate, BitesTakeEnergyWithoutFloor) {
  struct Case {
    std::int16_t energyBefore;
    int biters;
    std::int16_t energyAfter;
  } const cases[] = {{1000, 1, 990}, {1000, 2, 980}, {5, 1, -5}, {-32768 + 5, 1, 32763}};
  for (const Case& c : cases) {
    SetUp();
    world.diver.energy = c.energyBefore;
    PlaceDiver(305, 300);
    AddFish(300, 300, true);
    if (c.biters == 2) AddFish(303, 303, true);
    for (int i = 1; i <= world.fishCount; ++i) world.fishTable[i].Update();
    EXPECT_EQ(world.diver.energy, c.energyAfter) << c.energyBefore << " x" << c.biters;
    EXPECT_EQ(world.fishTable[1].colour, 13);
  }
}

// A bite needs d strictly below 64, so at exactly 8 pixels the fish still hunts, in colour 4.
TEST_F(FishUpdate, BiteRangeEndsAtTouchingTheDiver) {
  Fish& fish = AddFish(300, 300, true);
  world.diver.energy = 1000;
  PlaceDiver(308, 300);  // d = 64 = (3 + 5)^2
  fish.Update();
  EXPECT_EQ(world.diver.energy, 1000);
  EXPECT_EQ(fish.colour, 4);
}

// The pearl starts with velocity 7, so the expected values can only have come from the diver as it
// was let go.
TEST_F(FishUpdate, BiteKnocksTheCarriedPearlLoose) {
  Fish& fish = AddFish(300, 300, true);
  PlaceDiver(305, 300);
  world.diver.vx = 1.5;
  world.diver.vy = -0.5;
  world.diver.carried = 3;
  world.pearlTable[3].vx = 7;
  world.pearlTable[3].vy = 7;
  fish.Update();
  EXPECT_EQ(world.diver.carried, 0);
  EXPECT_EQ(world.pearlTable[3].vx, 1.5);
  EXPECT_EQ(world.pearlTable[3].vy, -0.5);
}

// The weapon does not prevent the bite: the energy still falls by 10. It reverses the hunting
// velocity, which would be 1.2 and 1.2 / 5 = 0.24 for the offset (5, 0) with 0 taken as 1, and the
// fish then faces the way it swims.
TEST_F(FishUpdate, WeaponTurnsABitingFishAway) {
  Fish& fish = AddFish(300, 300, true);
  world.diver.energy = 1000;
  world.diver.weaponOn = true;
  PlaceDiver(305, 300);
  fish.Update();
  EXPECT_EQ(world.diver.energy, 990);
  EXPECT_EQ(fish.colour, 13);
  EXPECT_DOUBLE_EQ(fish.vx, -1.2);
  EXPECT_DOUBLE_EQ(fish.vy, -0.24);
  EXPECT_FALSE(fish.facingRight);
}

// Only the sign of vx is kept: the pace becomes 0.7 that way and vy is cleared. The facing follows
// the resulting vx; at 0 the fish stays at rest and keeps the side it faced.
TEST_F(FishUpdate, LoneFishKeepsItsDirectionLevel) {
  struct Case {
    double vx;
    bool facingBefore;
    double expectedVx;
    bool facingAfter;
  } const cases[] = {
      {0.3, false, 0.7, true},
      {-0.2, true, -0.7, false},
      {0, true, 0, true},  // no direction to keep
      {0, false, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Fish& fish = AddFish(300, 300, c.facingBefore, c.vx, 0.5);
    fish.Update();
    EXPECT_DOUBLE_EQ(fish.vx, c.expectedVx) << c.vx;
    EXPECT_EQ(fish.vy, 0) << c.vx;
    EXPECT_EQ(fish.facingRight, c.facingAfter) << c.vx;
    EXPECT_EQ(fish.colour, 2);
  }
}

// The pace of 0.7 replaces the old 0.3 and the obstacle below pushes up by 1.125, both before the
// move. Moving first would give 300.3 and 300.
TEST_F(FishUpdate, MovesByItsNewVelocity) {
  Fish& fish = AddFish(300, 300, true, 0.3);
  AddObstacle(300, 320, 10);
  fish.Update();
  EXPECT_DOUBLE_EQ(fish.x, 300.7);
  EXPECT_DOUBLE_EQ(fish.y, 298.875);
}

// The fish are at rest, so the limits alone move them. Past 695 a fish goes to -55 and past -56 to
// 694, one pixel inside the opposite limit, so it does not wrap straight back. Vertically the
// radius of 3 counts: 476.5 + 3 passes 479 and gives 475, and 102 - 3 passes the surface at 100
// and gives 104. With a waterline of 0 the same rule gives 4.
TEST_F(FishUpdate, WrapsAcrossAndStaysInTheWater) {
  struct Case {
    std::int16_t waterline;
    double x, y;
    double expectedX, expectedY;
  } const cases[] = {
      {100, 695.5, 300, -55, 300},                               // beyond 639 + 50 + 6
      {100, 695, 300, 695, 300},                                 // on the limit
      {100, -56.5, 300, 694, 300},                               // beyond -50 - 6
      {100, -56, 300, -56, 300},   {100, 300, 476.5, 300, 475},  // circle below the bottom
      {100, 300, 102, 300, 104},                                 // circle above the surface
      {100, 300, 103, 300, 103},   {0, 300, 2.5, 300, 4},        // menu: the whole height
      {0, 300, 3, 300, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    world.waterline = c.waterline;
    Fish& fish = AddFish(c.x, c.y, true);
    fish.Update();
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(fish.x, c.expectedX);
    EXPECT_EQ(fish.y, c.expectedY);
  }
}

}  // namespace
