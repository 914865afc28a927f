// The first window: fill where a whole factor leaves the screen mostly
// empty, the largest size that fits there, the kept place where it still
// fits a screen, and the player's own choices above both.
#include "backends/sdl/first_window.h"

#include <gtest/gtest.h>

namespace {

// The one screen sits at the origin and fills all three fields. The last field is the list
// `others`, so a test that adds to it has two screens, not one.
Screens ScreenOf(int width, int height) {
  return {{0, 0, width, height}, {0, 0, width, height}, {{0, 0, width, height}}};
}

// The rows agree with whole multiples of 640 x 480. On 1366 x 768 just one times fits and covers
// about 29% of the screen, while on 1920 x 1080 two times, 1280 x 960, covers about 59%. On 320 x
// 200 not even one times fits, and that is expected to be false too.
TEST(FirstWindow, FillWhereAWholeFactorLeavesTheScreenEmpty) {
  const struct {
    int width, height;
    bool empty;
  } cases[] = {
      {1366, 768, true},   {1280, 720, true},   {1600, 900, true},   {1024, 768, true},
      {1920, 1080, false}, {2560, 1440, false}, {3840, 2160, false}, {1600, 1200, false},
      {1280, 960, false},  {640, 480, false},   {800, 600, false},   {320, 200, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeFactorLeavesScreenEmpty(c.width, c.height), c.empty)
        << c.width << " x " << c.height;
  }
}

// The filled heights in the table are fifteen sixteenths of the screen's, rounded down, and the
// widths four thirds of that: 900 gives 843, then 1124.
TEST(FirstWindow, OnAnEmptiedScreenFilledAtTheLargestSizeThatFits) {
  const WindowOptions options;
  const struct {
    int width, height, windowWidth, windowHeight;
    bool fill;
  } cases[] = {
      {1366, 768, 960, 720, true},    {1280, 720, 900, 675, true},    {1600, 900, 1124, 843, true},
      {1920, 1080, 1280, 960, false}, {1600, 1200, 1280, 960, false}, {800, 600, 640, 480, false},
  };
  for (const auto& c : cases) {
    const FirstWindow first = ChooseFirstWindow(options, std::nullopt, ScreenOf(c.width, c.height));
    EXPECT_EQ(first.width, c.windowWidth) << c.width << " x " << c.height;
    EXPECT_EQ(first.height, c.windowHeight) << c.width << " x " << c.height;
    EXPECT_EQ(first.fill, c.fill) << c.width << " x " << c.height;
    EXPECT_FALSE(first.place);
    EXPECT_FALSE(first.fullscreen);
  }
}

TEST(FirstWindow, AChosenScaleKeepsWholeFactors) {
  WindowOptions options;
  options.scale = 1;
  options.scaleChosen = true;
  // Without the chosen scale this screen would be filled at 960 x 720, as the test above expects.
  const FirstWindow first = ChooseFirstWindow(options, std::nullopt, ScreenOf(1366, 768));
  EXPECT_FALSE(first.fill);
  EXPECT_EQ(first.width, 640);
  EXPECT_EQ(first.height, 480);
  options.fill = true;  // scale = "fill"
  EXPECT_TRUE(ChooseFirstWindow(options, std::nullopt, ScreenOf(1920, 1080)).fill);
}

TEST(FirstWindow, TheKeptPlaceWhereItStillFits) {
  const WindowOptions options;
  Screens two = ScreenOf(1920, 1080);
  // The second screen starts where the first ends, at x 1920. A window at 1800 that is 1200 wide
  // reaches 3000 and so lies on both.
  two.others.push_back({1920, 0, 1280, 1024});
  const struct {
    WindowPlace kept;
    int width, height;
    bool placed;
  } cases[] = {
      {{100, 50, 800, 600, false}, 800, 600, true},
      {{2000, 10, 1200, 900, false}, 1200, 900, true},   // on the second screen
      {{1800, 10, 1200, 900, false}, 1200, 900, false},  // across both: centred
      {{-5000, 0, 800, 600, false}, 800, 600, false},    // on a screen no longer there
      {{0, 0, 3000, 2000, false}, 1280, 960, true},      // larger than any screen: its corner
  };
  for (const auto& c : cases) {
    const FirstWindow first = ChooseFirstWindow(options, c.kept, two);
    EXPECT_EQ(first.width, c.width) << c.kept.x;
    EXPECT_EQ(first.height, c.height) << c.kept.x;
    // Stops the test here, as reading the place below needs one to be there.
    ASSERT_EQ(first.place.has_value(), c.placed) << c.kept.x;
    if (c.placed) {
      EXPECT_EQ(first.place->x, c.kept.x);
      EXPECT_EQ(first.place->y, c.kept.y);
    }
  }
}

TEST(FirstWindow, ChoicesWinOverTheKeptPlace) {
  const WindowPlace kept{100, 50, 800, 600, true};
  WindowOptions options;
  EXPECT_TRUE(ChooseFirstWindow(options, kept, ScreenOf(1920, 1080)).fullscreen);
  options.fullscreenChosen = true;  // --window
  EXPECT_FALSE(ChooseFirstWindow(options, kept, ScreenOf(1920, 1080)).fullscreen);
  options.scale = 1;
  options.scaleChosen = true;  // --scale 1
  // The scale replaces the kept 800 x 600, but the kept corner stays.
  const FirstWindow first = ChooseFirstWindow(options, kept, ScreenOf(1920, 1080));
  EXPECT_EQ(first.width, 640);
  EXPECT_EQ(first.height, 480);
  ASSERT_TRUE(first.place);
  EXPECT_EQ(first.place->x, 100);
}

}  // namespace
