// Circles and filled discs: symmetric outlines, stripes and opaque fills.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics.h"
#include "platform/graphics_probe.h"
#include "support/fresh_program.h"

namespace {

// Draws circles, filled discs and other figures on the global graph and judges them by the pixels
// left on its screen. FreshProgram comes before each drawing, so that pixels of an earlier figure
// are not counted, and colour 14 marks the outline, so that PixelsOf and BoxOf can pick it out
// from the fill. The circles share one centre, far enough from the edges for the largest radius
// used here, 200.
constexpr int cx = 320;
constexpr int cy = 240;

// Starts from a fresh screen and leaves the circle standing on it, so a caller can go on to probe
// the same drawing, as with BoxOf(14).
PixelSet CirclePixels(std::uint16_t radius) {
  FreshProgram();
  graph.SetColor(14);
  graph.Circle(cx, cy, radius);
  return PixelsOf(14);
}

}  // namespace

TEST(Circle, RadiusZeroIsOnePixel) {
  EXPECT_EQ(CirclePixels(0), (PixelSet{{cx, cy}}));
}

TEST(Circle, SymmetricAboutBothAxesAndDiagonalsAndOnTheRadius) {
  for (const std::uint16_t radius : {1, 2, 3, 4, 5, 7, 10, 23, 37, 100, 200}) {
    SCOPED_TRACE(radius);
    const PixelSet pixels = CirclePixels(radius);
    EXPECT_EQ(BoxOf(14), (PixelBox{cx - radius, cy - radius, cx + radius, cy + radius}));
    for (const auto& [x, y] : pixels) {
      const int dx = x - cx;
      const int dy = y - cy;
      EXPECT_TRUE(pixels.contains({cx - dx, y}));
      EXPECT_TRUE(pixels.contains({x, cy - dy}));
      // Swapping the offsets mirrors the pixel on a diagonal; with the two axis mirrors this ties
      // all eight octants together.
      EXPECT_TRUE(pixels.contains({cx + dy, cy + dx}));
      // For radius 10 the offset (7, 7) lies 9.90 from the centre and passes, while (8, 8) lies
      // 11.31 away and fails.
      EXPECT_LT(std::abs(std::sqrt(double(dx * dx + dy * dy)) - radius), 0.75);
    }
  }
}

TEST(Circle, OutlineIsClosed) {
  for (const std::uint16_t radius : {3, 10, 41, 150}) {
    const PixelSet pixels = CirclePixels(radius);
    for (const auto& [x, y] : pixels) {
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          neighbours += (dx != 0 || dy != 0) && pixels.contains({x + dx, y + dy});
        }
      }
      // A pixel at a gap in a thin outline would have a neighbour on one side only.
      EXPECT_GE(neighbours, 2) << "radius " << radius << " at " << x << "," << y;
    }
  }
}

TEST(FillEllipse, OutlineIsTheCircleOfTheSameRadius) {
  for (const std::uint16_t radius : {0, 1, 4, 9, 30, 64}) {
    // Kept as a set, because FreshProgram then clears the screen for the disc.
    const PixelSet circle = CirclePixels(radius);
    FreshProgram();
    graph.SetColor(14);
    graph.SetFillStyle(solidFill, 4);
    graph.FillEllipse(cx, cy, radius, radius);
    EXPECT_EQ(PixelsOf(14), circle) << radius;
  }
}

TEST(FillEllipse, InsideInStripesOfFillColourAndColourZero) {
  FreshProgram();
  graph.SetFillStyle(solidFill, 7);
  // A ground of colour 7 tells clear rows painted in colour 0 from rows left untouched.
  graph.Bar(0, 0, 200, 200);
  graph.SetColor(14);
  graph.SetFillStyle(stripeFill, 4);
  graph.FillEllipse(100, 101, 20, 20);
  EXPECT_EQ(graph.Pixel(100, 81), 14);
  EXPECT_EQ(graph.Pixel(100, 121), 14);
  EXPECT_EQ(graph.Pixel(80, 101), 14);
  for (int y = 82; y <= 120; ++y) {
    // The stripes follow the screen row, not the top of the disc: rows 82 and 83 leave 2 and 3 and
    // are clear, 84 and 85 leave 0 and 1 and are filled.
    const std::uint8_t expected = (y % 4 == 0 || y % 4 == 1) ? 4 : 0;
    EXPECT_EQ(graph.Pixel(100, y), expected) << y;
    // Five pixels left of the centre the outline is about 19 rows away, so 16 rows up and down
    // stay inside it.
    if (y >= 85 && y <= 117) {
      EXPECT_EQ(graph.Pixel(95, y), expected) << y;
    }
  }
  EXPECT_EQ(graph.Pixel(100, 80), 7);  // outside the disc nothing changed
  EXPECT_EQ(graph.Pixel(79, 101), 7);
}

TEST(FillEllipse, LaterDiscCoversAnEarlierOneEvenInItsClearRows) {
  FreshProgram();
  graph.SetColor(14);
  graph.SetFillStyle(solidFill, 4);
  graph.FillEllipse(100, 100, 20, 20);
  graph.SetColor(10);
  graph.SetFillStyle(stripeFill, 2);
  // This disc spans x 90 to 130 and the first 80 to 120, so they overlap from 90 to 120.
  graph.FillEllipse(110, 100, 20, 20);
  EXPECT_EQ(graph.Pixel(100, 100), 2);  // row 100: fill colour
  EXPECT_EQ(graph.Pixel(100, 102), 0);  // row 102: clear, painted over the red
  EXPECT_EQ(graph.Pixel(90, 100), 10);  // the second outline crosses the first disc
  EXPECT_EQ(graph.Pixel(85, 100), 4);   // left of the second disc the first shows
}

TEST(Erase, DrawingAgainInColourZeroLeavesColourZero) {
  // The plus turns each lambda into a plain function pointer; their own types differ and could not
  // share one list.
  const auto figures = {
      +[] { graph.Circle(50, 60, 17); }, +[] { graph.FillEllipse(300, 200, 12, 12); },
      +[] { graph.Line(5, 400, 600, 13); }, +[] { graph.Rectangle(10, 10, 90, 70); },
      +[] { graph.OutTextXY(100, 300, "Skore: 120"); }};
  for (const auto draw : figures) {
    FreshProgram();
    graph.SetColor(14);
    graph.SetFillStyle(stripeFill, 4);
    draw();
    // Without this, a figure that drew nothing would pass the erase check.
    EXPECT_FALSE(AllPixelsAre(0));
    graph.SetColor(0);
    graph.SetFillStyle(solidFill, 0);
    draw();
    EXPECT_TRUE(AllPixelsAre(0));
  }
}
