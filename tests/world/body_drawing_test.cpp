// Drawing and erasing pearls, the diver and the boat on the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "machine/graphics.h"
#include "support/fresh_program.h"
#include "world/bodies.h"

namespace {

// Draws a body into the framebuffer, probes single pixels for its colour and then erases it. After
// the erase ScreenBlank looks at the whole framebuffer, so a pixel left anywhere fails the test.
// FreshProgram clears the screen before each test, which is why pixel 0 can stand for untouched.
class BodyDrawing : public ::testing::Test {
 protected:
  void SetUp() override { FreshProgram(); }

  static bool ScreenBlank() {
    const Framebuffer& pixels = graph.Pixels();
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; });
  }
};

struct RoundingCase {
  double x;
  int leftmost;  // of a radius-2 circle centred on the rounded x
};

class PearlRounding : public BodyDrawing, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(PearlRounding, CentreRoundsHalvesAwayFromZero) {
  Pearl pearl;
  pearl.Init(1, 0, GetParam().x, 50, 0, 0);
  pearl.Show();
  // A circle of radius 2 covers five columns: 10.5 rounds to 11 and covers 9 to 13.
  const int left = GetParam().leftmost;
  const int right = left + 4;
  EXPECT_EQ(graph.Pixel(right, 50), 10);
  EXPECT_EQ(graph.Pixel(right + 1, 50), 0);
  // Columns left of the screen cannot be probed, so the negative cases rest on the right edge:
  // -0.5 rounds to -1 and ends at column 1.
  if (left >= 0) {
    EXPECT_EQ(graph.Pixel(left, 50), 10);
  }
  if (left >= 1) {
    EXPECT_EQ(graph.Pixel(left - 1, 50), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Halves, PearlRounding,
                         ::testing::Values(RoundingCase{10.5, 9}, RoundingCase{10.49, 8},
                                           RoundingCase{-0.5, -3}, RoundingCase{-0.49, -2}));

TEST_F(BodyDrawing, PearlEraseRemovesWhatShowDrew) {
  Pearl pearl;
  pearl.Init(1, 8, 300.4, 200.6, 0, 0);
  pearl.Show();
  // The centre rounds to (300, 201), so this pixel lies five to the right of it.
  EXPECT_EQ(graph.Pixel(305, 201), 10);
  pearl.Erase();
  EXPECT_TRUE(ScreenBlank());
}

TEST_F(BodyDrawing, DiverSquareFollowsTheWeapon) {
  Diver& diver = world.diver;
  diver.Init(320, 300);
  diver.Show();
  EXPECT_EQ(graph.Pixel(325, 300), 14);
  // A corner of the weapon's square, blank while the weapon is off.
  EXPECT_EQ(graph.Pixel(318, 298), 0);
  diver.Erase();
  EXPECT_TRUE(ScreenBlank());

  diver.weaponOn = true;
  diver.Show();
  EXPECT_EQ(graph.Pixel(325, 300), 14);
  for (const auto& [x, y] : {std::pair{318, 298}, {322, 298}, {318, 302}, {322, 302}, {320, 298}}) {
    EXPECT_EQ(graph.Pixel(x, y), 14) << x << "," << y;
  }
  EXPECT_EQ(graph.Pixel(320, 300), 0) << "an outline only";
  // weaponOn is still set, so this erase has to remove the square as well as the circle.
  diver.Erase();
  EXPECT_TRUE(ScreenBlank());
}

TEST_F(BodyDrawing, BoatOutlineLeavesItsGap) {
  Boat& boat = world.boat;
  boat.Init(0, 100.4, 99, 0.5, 0);
  boat.Show();
  EXPECT_EQ(graph.Pixel(115, 99), 0) << "the gap at X + 15";
  // With X rounded to 100, the top edge runs from 98 to 148 at row 83 and the bottom ends at 132
  // on row 99. The last two points are the middles of the slanted sides.
  for (const auto& [x, y] : {std::pair{114, 99},
                             {116, 99},
                             {132, 99},
                             {148, 83},
                             {98, 83},
                             {123, 83},
                             {140, 91},
                             {106, 91}}) {
    EXPECT_EQ(graph.Pixel(x, y), 15) << x << "," << y;
  }
  EXPECT_EQ(graph.Pixel(133, 99), 0);
  EXPECT_EQ(graph.Pixel(120, 90), 0) << "the hull is not filled";
  boat.Erase();
  EXPECT_TRUE(ScreenBlank());
}

TEST_F(BodyDrawing, BoatIsClippedAtTheRightEdge) {
  Boat& boat = world.boat;
  boat.Init(0, 639, 99, 0.5, 0);
  boat.Show();
  // The top edge starts at X - 2, so only columns 637 to 639 of it are on the screen.
  EXPECT_EQ(graph.Pixel(639, 83), 15);
  EXPECT_EQ(graph.Pixel(637, 83), 15);
  boat.Erase();
  EXPECT_TRUE(ScreenBlank());
}

}  // namespace
