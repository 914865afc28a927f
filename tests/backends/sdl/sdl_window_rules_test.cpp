// The window's scale factor and the names of its screenshots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backends/sdl/window_rules.h"

namespace {

// The factor is the smaller of width / 640 and height / 480 in whole numbers, but at least 1: 2560
// x 1440 gives 4 and 3, so 3, while 320 x 240 gives 0 twice, so 1.
TEST(SdlWindowRules, ScaleIsTheLargestWholeFactorThatFits) {
  const struct {
    int width, height, factor;
  } cases[] = {
      {640, 480, 1},   {1279, 960, 1},  {1280, 959, 1},  {1280, 960, 2},
      {1920, 1080, 2}, {2560, 1440, 3}, {3840, 2160, 4}, {6400, 480, 1},
      {640, 4800, 1},  {320, 240, 1},   {0, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleFactor(c.width, c.height), c.factor) << c.width << " x " << c.height;
  }
}

// The lowest free number wins, so a gap is filled: with only 0002 taken the answer is 0001.
TEST(SdlWindowRules, ScreenshotTakesTheFirstFreeName) {
  const struct {
    std::set<std::string> taken;
    std::string name;
  } cases[] = {
      {{}, "vexa-0001.png"},
      {{"vexa-0001.png"}, "vexa-0002.png"},
      {{"vexa-0001.png", "vexa-0002.png", "vexa-0003.png"}, "vexa-0004.png"},
      {{"vexa-0002.png"}, "vexa-0001.png"},
      {{"vexa-1.png", "vexa-0001.PNG"}, "vexa-0001.png"},
  };
  for (const auto& c : cases) {
    const auto exists = [&c](const std::string& path) { return c.taken.count(path) != 0; };
    EXPECT_EQ(FreeScreenshotName(exists), c.name);
  }
}

// All names but one are reported as taken, so the search must pass 9999 and grow a digit: four is
// the least width, not a limit.
TEST(SdlWindowRules, ScreenshotNamesGoPastFourDigits) {
  const auto exists = [](const std::string& path) { return path != "vexa-10000.png"; };
  EXPECT_EQ(FreeScreenshotName(exists), "vexa-10000.png");
}

}  // namespace
