// Fish among fish: who counts as a neighbour, the pushes of close fish, the
// groups and their leader, and the pace of following it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fresh_program.h"
#include "world/bodies.h"
#include "world/schools.h"

namespace {

struct Spot {
  double x, y;
  bool facingRight = true;
  std::uint8_t radius = 3;
};

// Fills fishTable 1.. with the spots, in order.
void PlaceFish(const std::vector<Spot>& spots) {
  FreshProgram();
  world.diver.x = -1000;  // out of sight
  world.diver.y = -1000;
  world.fishCount = static_cast<std::int16_t>(spots.size());
  for (int i = 1; i <= world.fishCount; ++i) {
    Fish& fish = world.fishTable[i];
    const Spot& s = spots[i - 1];
    fish.slot = static_cast<std::uint8_t>(i);
    fish.x = s.x;
    fish.y = s.y;
    fish.facingRight = s.facingRight;
    fish.radius = s.radius;
  }
}

TEST(SchoolScan, NeighboursSwimAheadTheSameWay) {
  struct Case {
    bool facingRight;
    Spot other;
    bool neighbour;
  } const cases[] = {
      {true, {350, 300, true}, true},    // ahead
      {true, {250, 300, true}, false},   // behind
      {true, {350, 300, false}, false},  // facing the other way
      {true, {300, 330, true}, false},   // level with it
      {true, {399, 300, true}, true},    // DistSq 9801
      {true, {400, 300, true}, false},   // DistSq 10000
      {false, {250, 300, false}, true}, {false, {350, 300, false}, false},
  };
  for (const Case& c : cases) {
    PlaceFish({{300, 300, c.facingRight}, c.other});
    School school;
    Vec2 push;
    school.Scan(world.fishTable[1], push);
    SCOPED_TRACE(testing::Message() << c.facingRight << " " << c.other.x << "," << c.other.y);
    ASSERT_EQ(school.neighbourCount, c.neighbour ? 1 : 0);
    if (c.neighbour) {
      EXPECT_EQ(school.neighbours[1], 2);
    }
  }
}

TEST(SchoolScan, CloseFishPushApart) {
  struct Case {
    std::uint8_t ownRadius, otherRadius;
    double otherX;
    double pushX;
  } const cases[] = {
      {3, 3, 310, -0.45},                        // 15 * 3 / 100
      {3, 3, 290, 0.45},        {3, 3, 312, 0},  // DistSq 144: out of range
      {3, 4, 310, -0.6},                         // only the other's radius weighs
      {4, 4, 315, -60.0 / 225}, {4, 4, 316, 0},  // DistSq 256
      {3, 3, 303, -1.08},                        // closer than 5 px counts as 5: 1.8 * 3 / 5
      {3, 3, 300, 0},                            // coincident
  };
  for (const Case& c : cases) {
    PlaceFish({{300, 300, true, c.ownRadius}, {c.otherX, 300, false, c.otherRadius}});
    School school;
    Vec2 push;
    school.Scan(world.fishTable[1], push);
    EXPECT_DOUBLE_EQ(push.x, c.pushX) << c.otherX << " r" << int{c.otherRadius};
    EXPECT_EQ(push.y, 0);
  }
}

TEST(SchoolScan, PushesAddUpOverAllFish) {
  PlaceFish({{300, 300}, {310, 300, false}, {300, 290, false}});
  School school;
  Vec2 push{0.25, 0};
  school.Scan(world.fishTable[1], push);
  EXPECT_DOUBLE_EQ(push.x, 0.25 - 0.45);
  EXPECT_DOUBLE_EQ(push.y, 0.45);
}

TEST(SchoolLeader, FirstOfTheLargestGroupLeads) {
  struct Case {
    const char* name;
    std::vector<Spot> neighbours;  // table entries 2.., all ahead of the fish
    std::uint8_t leader;
  } const cases[] = {
      {"single", {{150, 300}}, 2},
      {"A and C close, B far", {{150, 300}, {170, 360}, {165, 300}}, 2},
      {"only B and C close", {{150, 300}, {170, 360}, {180, 365}}, 3},
      {"all apart", {{150, 300}, {170, 360}, {190, 250}}, 2},
      {"two pairs", {{150, 300}, {150, 360}, {160, 300}, {160, 360}}, 2},
      // C and D are 30 px apart, yet E links them into one group of three,
      // larger than the pair A, B
      {"chained", {{150, 360}, {160, 360}, {170, 300}, {200, 300}, {185, 300}}, 4},
  };
  for (const Case& c : cases) {
    std::vector<Spot> spots{{110, 300}};
    spots.insert(spots.end(), c.neighbours.begin(), c.neighbours.end());
    PlaceFish(spots);
    School school;
    Vec2 push;
    school.Scan(world.fishTable[1], push);
    ASSERT_EQ(school.neighbourCount, c.neighbours.size()) << c.name;
    EXPECT_EQ(school.Leader(), c.leader) << c.name;
  }
}

TEST(SchoolVelocity, HeadsForTheLeaderAtSchoolPace) {
  struct Case {
    double dx, dy;
    double speed;
  } const cases[] = {
      {50, 0, 1.1},
      {30, -40, 1.1},
      {3, 0, 3 / std::sqrt(10.0) * 1.1},  // DistSq 9 counts as 10
      {1, 1, std::sqrt(2.0) / std::sqrt(10.0) * 1.1},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    PlaceFish({{100, 300}, {100 + c.dx, 300 + c.dy}});
    const Vec2 m = SchoolVelocity(world.fishTable[1], world.fishTable[2]);
    EXPECT_NEAR(std::hypot(m.x, m.y), c.speed, 1e-12) << c.dx << "," << c.dy;
    EXPECT_LE(std::hypot(m.x, m.y), 1.1 + 1e-12);
    if (c.dx != 0) {
      EXPECT_GT(m.x * c.dx, 0);
    }
  }
}

TEST(SchoolFollowing, FishFollowsOrSwimsAlone) {
  struct Case {
    Spot other;
    std::uint8_t colour;
    double vx;
  } const cases[] = {
      {{350, 300, true}, 10, 1.1},  // one neighbour ahead: follow it
      {{250, 300, true}, 2, 0.7},   // behind: alone
      {{350, 300, false}, 2, 0.7},  // facing away: alone
  };
  for (const Case& c : cases) {
    PlaceFish({{300, 300}, c.other});
    Fish& fish = world.fishTable[1];
    fish.vx = 0.2;
    fish.Update();
    EXPECT_EQ(fish.colour, c.colour) << c.other.x;
    EXPECT_DOUBLE_EQ(fish.vx, c.vx) << c.other.x;
    EXPECT_EQ(fish.vy, 0) << c.other.x;
  }
}

}  // namespace
