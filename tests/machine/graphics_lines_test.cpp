// Lines, rectangles and bars: end points, corners and fills to the pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "machine/graphics.h"
#include "machine/graphics_probe.h"
#include "support/fresh_program.h"

namespace {

// Checks lines, rectangles and bars by the number and place of their pixels. A Segment keeps its
// two points in the order they are passed on, so a figure can also be given from its other end or
// other corners. Both ends belong to a figure: columns 10 to 30 are 21 pixels.
struct Segment {
  std::int16_t x1, y1, x2, y2;
};

// The line stays on the screen after the return, and the BoxOf check on end points relies on that.
PixelSet LinePixels(const Segment& s) {
  FreshProgram();
  graph.SetColor(14);
  graph.Line(s.x1, s.y1, s.x2, s.y2);
  return PixelsOf(14);
}

}  // namespace

TEST(Line, BothEndsDrawnOnePixelPerStepOfTheLongAxis) {
  for (const Segment& s :
       {Segment{10, 20, 40, 20}, Segment{40, 20, 10, 20}, Segment{30, 5, 30, 60},
        Segment{30, 60, 30, 5}, Segment{0, 0, 50, 50}, Segment{50, 0, 0, 50},
        Segment{100, 100, 140, 113}, Segment{100, 100, 87, 140}, Segment{200, 200, 200, 200}}) {
    SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2);
    const PixelSet pixels = LinePixels(s);
    EXPECT_TRUE(pixels.contains({s.x1, s.y1}));
    EXPECT_TRUE(pixels.contains({s.x2, s.y2}));
    // From (100, 100) to (140, 113) is 40 steps across and 13 down, so 41 pixels; equal ends give
    // no steps and one pixel.
    const int steps = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(steps + 1));
    EXPECT_EQ(BoxOf(14), (PixelBox{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                                   std::max(s.y1, s.y2)}));
  }
}

TEST(Line, ReverseGivesTheSamePixelsAndStaysNearTheTrueLine) {
  for (const Segment& s : {Segment{3, 7, 90, 41}, Segment{5, 100, 17, 12}, Segment{300, 10, 20, 33},
                           Segment{9, 9, 60, 34}}) {
    const PixelSet forward = LinePixels(s);
    EXPECT_EQ(forward, LinePixels({s.x2, s.y2, s.x1, s.y1}));
    for (const auto& [x, y] : forward) {
      // Distance from the true line, in units of the long axis, at most half a pixel.
      const double cross = double(x - s.x1) * (s.y2 - s.y1) - double(y - s.y1) * (s.x2 - s.x1);
      const double longAxis = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
      // Exactly half a pixel must pass: 11 rows along the segment from (5, 100) to (17, 12) the
      // true line is 12 * 11 / 88 = 1.5 columns over.
      EXPECT_LE(std::abs(cross) / longAxis, 0.5 + 1e-9) << x << "," << y;
    }
  }
}

TEST(Line, LineRelDrawsFromTheCurrentPositionAndMovesIt) {
  FreshProgram();
  graph.SetColor(14);
  graph.MoveTo(10, 10);
  graph.LineRel(5, 5);
  // Starts at (15, 15), where the first line ended; that pixel is shared, so two lines of six
  // pixels light eleven.
  graph.LineRel(-5, 5);
  const PixelSet expected{{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15},
                          {14, 16}, {13, 17}, {12, 18}, {11, 19}, {10, 20}};
  EXPECT_EQ(PixelsOf(14), expected);
}

TEST(Rectangle, OutlineOfFourSidesWithCornersInEitherOrder) {
  for (const Segment& s :
       {Segment{10, 20, 30, 45}, Segment{30, 45, 10, 20}, Segment{30, 20, 10, 45}}) {
    FreshProgram();
    graph.SetColor(12);
    graph.Rectangle(s.x1, s.y1, s.x2, s.y2);
    for (const auto& [x, y] : {std::pair{10, 20}, {30, 20}, {10, 45}, {30, 45}}) {
      EXPECT_EQ(graph.Pixel(x, y), 12) << x << "," << y;
    }
    EXPECT_EQ(graph.Pixel(20, 30), 0);  // the inside is left alone
    // Two sides of 21 and two of 26 count each corner twice, hence the 4 taken off: 90 pixels.
    EXPECT_EQ(PixelsOf(12).size(), 2u * 21 + 2u * 26 - 4);
    EXPECT_EQ(BoxOf(12), (PixelBox{10, 20, 30, 45}));
  }
}

TEST(Bar, FillsCornersIncludedWithoutOutlineInEitherOrder) {
  for (const Segment& s :
       {Segment{10, 20, 30, 45}, Segment{30, 45, 10, 20}, Segment{10, 45, 30, 20}}) {
    FreshProgram();
    graph.SetColor(14);  // a bar has no outline: the drawing colour never shows
    graph.SetFillStyle(solidFill, 4);
    graph.Bar(s.x1, s.y1, s.x2, s.y2);
    EXPECT_EQ(PixelsOf(4).size(), 21u * 26);
    EXPECT_EQ(BoxOf(4), (PixelBox{10, 20, 30, 45}));
    EXPECT_TRUE(PixelsOf(14).empty());
  }
}

TEST(Bar, StripesAreTwoRowsOfFillAndTwoOfColourZeroFixedToTheScreen) {
  FreshProgram();
  graph.SetFillStyle(solidFill, 7);
  // The ground of 7 shows whether the clear rows are painted and whether the bar spills over its
  // edges.
  graph.Bar(0, 0, 100, 100);
  graph.SetFillStyle(stripeFill, 9);
  graph.Bar(20, 13, 40, 30);  // starts on an odd row: the stripes do not follow the bar
  // Row 13 leaves 1 when divided by 4 and is filled, rows 14 and 15 are clear, and 16 and 17 are
  // filled again. Stripes counted from the bar's top would fill 13 and 14.
  for (int y = 13; y <= 30; ++y) {
    const std::uint8_t expected = (y % 4 == 0 || y % 4 == 1) ? 9 : 0;
    // ASSERT stops at the first wrong pixel instead of reporting up to 378 of them.
    for (int x = 20; x <= 40; ++x) ASSERT_EQ(graph.Pixel(x, y), expected) << x << "," << y;
  }
  EXPECT_EQ(graph.Pixel(19, 14), 7);
  EXPECT_EQ(graph.Pixel(41, 14), 7);
  EXPECT_EQ(graph.Pixel(30, 31), 7);
}
