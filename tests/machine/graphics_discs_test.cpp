// Circles and filled discs: symmetric outlines, stripes and opaque fills.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "machine/graphics.h"
#include "machine/graphics_probe.h"
#include "support/fresh_program.h"

namespace {

// Checks circles and filled ellipses by reading the framebuffer back and comparing it with
// geometry or with another figure. CirclePixels supplies whole circles about this centre, and
// other tests shift them or hold them against an ellipse's outline. The largest radius used here,
// 200, covers rows 40 to 440, so these figures are not clipped.
constexpr int cx = 320;
constexpr int cy = 240;

// Starts a fresh program, so earlier drawing is lost, but leaves its circle on the screen for a
// caller to examine with BoxOf.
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
      // Swapping the offsets mirrors the point in a diagonal; with the two mirrors above this ties
      // all eight octants together.
      EXPECT_TRUE(pixels.contains({cx + dy, cy + dx}));
      // For radius 2 the point (2, 1) is 0.24 off and passes, while (2, 2) would be 0.83 off and
      // fail.
      EXPECT_LT(std::abs(std::sqrt(double(dx * dx + dy * dy)) - radius), 0.75);
    }
  }
}

// Wholly on the screen a circle is drawn without clipping, cut by an edge
// point by point: the part that shows is the same figure.
TEST(Circle, CutByAnEdgeShowsThePartOfTheWholeCircle) {
  struct Centre {
    const char* name;
    int x, y;
  };
  const Centre centres[] = {
      {"cut left", 2, 240}, {"cut right", 637, 240}, {"cut top", 320, 2}, {"cut bottom", 320, 477}};
  // Radius 1 about column 2 spans columns 1 to 3 and is not cut at all; from radius 3 on the
  // figure reaches past the edge.
  for (const std::uint16_t radius : {1, 3, 5, 10, 37}) {
    const PixelSet whole = CirclePixels(radius);
    for (const Centre& centre : centres) {
      SCOPED_TRACE(std::string(centre.name) + ", radius " + std::to_string(radius));
      PixelSet expected;
      for (const auto& [x, y] : whole) {
        // For the left cut with radius 10, column 310 moves to 310 - 320 + 2 = -8 and is dropped,
        // while column 318 moves to 0 and stays.
        const int px = x - cx + centre.x;
        const int py = y - cy + centre.y;
        if (px >= 0 && px < screenWidth && py >= 0 && py < screenHeight) expected.emplace(px, py);
      }
      FreshProgram();
      graph.SetColor(14);
      graph.Circle(static_cast<std::int16_t>(centre.x), static_cast<std::int16_t>(centre.y),
                   radius);
      EXPECT_EQ(PixelsOf(14), expected);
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
          // Counts the touching pixels without the pixel itself. A loose end of the outline would
          // have only one.
          neighbours += (dx != 0 || dy != 0) && pixels.contains({x + dx, y + dy});
        }
      }
      EXPECT_GE(neighbours, 2) << "radius " << radius << " at " << x << "," << y;
    }
  }
}

TEST(FillEllipse, OutlineIsTheCircleOfTheSameRadius) {
  for (const std::uint16_t radius : {0, 1, 4, 9, 30, 64}) {
    const PixelSet circle = CirclePixels(radius);
    FreshProgram();
    graph.SetColor(14);
    // A fill colour other than the outline's keeps the inside out of the compared set.
    graph.SetFillStyle(solidFill, 4);
    graph.FillEllipse(cx, cy, radius, radius);
    EXPECT_EQ(PixelsOf(14), circle) << radius;
  }
}

TEST(FillEllipse, InsideInStripesOfFillColourAndColourZero) {
  FreshProgram();
  graph.SetFillStyle(solidFill, 7);
  // A ground of colour 7 tells a row painted in colour 0 from one left untouched.
  graph.Bar(0, 0, 200, 200);
  graph.SetColor(14);
  graph.SetFillStyle(stripeFill, 4);
  graph.FillEllipse(100, 101, 20, 20);
  EXPECT_EQ(graph.Pixel(100, 81), 14);
  EXPECT_EQ(graph.Pixel(100, 121), 14);
  EXPECT_EQ(graph.Pixel(80, 101), 14);
  for (int y = 82; y <= 120; ++y) {
    const std::uint8_t expected = (y % 4 == 0 || y % 4 == 1) ? 4 : 0;
    EXPECT_EQ(graph.Pixel(100, y), expected) << y;
    // Five columns off the centre the outline lies about 19 rows away instead of 20, so this
    // column is checked only well inside it.
    if (y >= 85 && y <= 117) {
      EXPECT_EQ(graph.Pixel(95, y), expected) << y;
    }
  }
  EXPECT_EQ(graph.Pixel(100, 80), 7);  // outside the disc nothing changed
  EXPECT_EQ(graph.Pixel(79, 101), 7);
}

// In row 100 the first disc spans columns 80 to 120 and the second 90 to 130, so column 100
// belongs to both and column 85 to the first alone.
TEST(FillEllipse, LaterDiscCoversAnEarlierOneEvenInItsClearRows) {
  FreshProgram();
  graph.SetColor(14);
  graph.SetFillStyle(solidFill, 4);
  graph.FillEllipse(100, 100, 20, 20);
  graph.SetColor(10);
  graph.SetFillStyle(stripeFill, 2);
  graph.FillEllipse(110, 100, 20, 20);
  EXPECT_EQ(graph.Pixel(100, 100), 2);  // row 100: fill colour
  EXPECT_EQ(graph.Pixel(100, 102), 0);  // row 102: clear, painted over the red
  EXPECT_EQ(graph.Pixel(90, 100), 10);  // the second outline crosses the first disc
  EXPECT_EQ(graph.Pixel(85, 100), 4);   // left of the second disc the first shows
}

TEST(Erase, DrawingAgainInColourZeroLeavesColourZero) {
  // The plus turns each lambda into a plain function pointer, giving the list a single element
  // type.
  const auto figures = {
      +[] { graph.Circle(50, 60, 17); }, +[] { graph.FillEllipse(300, 200, 12, 12); },
      +[] { graph.Line(5, 400, 600, 13); }, +[] { graph.Rectangle(10, 10, 90, 70); },
      +[] { graph.OutTextXY(100, 300, "Skore: 120"); }};
  for (const auto draw : figures) {
    FreshProgram();
    graph.SetColor(14);
    graph.SetFillStyle(stripeFill, 4);
    draw();
    // Without this a figure that drew nothing would pass the last check.
    EXPECT_FALSE(AllPixelsAre(0));
    graph.SetColor(0);
    graph.SetFillStyle(solidFill, 0);
    draw();
    EXPECT_TRUE(AllPixelsAre(0));
  }
}

TEST(FillEllipse, UnequalRadiiGiveAClosedOutlineAndAFillWithoutHoles) {
  struct Radii {
    std::uint16_t x, y;
  };
  for (const Radii& r : {Radii{1, 9}, Radii{2, 75}, Radii{72, 9}, Radii{40, 3}, Radii{30, 17},
                         Radii{0, 6}, Radii{6, 0}}) {
    SCOPED_TRACE(testing::Message() << r.x << " x " << r.y);
    FreshProgram();
    graph.SetColor(14);
    graph.SetFillStyle(solidFill, 4);
    graph.FillEllipse(cx, cy, r.x, r.y);
    EXPECT_EQ(BoxOf(14), (PixelBox{cx - r.x, cy - r.y, cx + r.x, cy + r.y}));
    // Every row of the figure is one unbroken run of outline and fill.
    for (int y = cy - r.y; y <= cy + r.y; ++y) {
      // Walks outwards from the centre column to the first pixel of colour 0. A hole beside the
      // fill stops the walk on colour 4, and the check for 14 then fails.
      int left = cx;
      while (graph.Pixel(left - 1, y) != 0) --left;
      int right = cx;
      while (graph.Pixel(right + 1, y) != 0) ++right;
      EXPECT_NE(graph.Pixel(cx, y), 0) << "row " << y;
      EXPECT_EQ(graph.Pixel(left, y), 14) << "row " << y;
      EXPECT_EQ(graph.Pixel(right, y), 14) << "row " << y;
    }
    // The outline is one piece: a walk over touching outline pixels reaches all.
    const PixelSet outline = PixelsOf(14);
    // Starts from the first outline pixel in set order, so the outline must not be empty.
    PixelSet reached{*outline.begin()};
    std::vector<std::pair<int, int>> todo{*outline.begin()};
    while (!todo.empty()) {
      // A copy, so it stays valid after the pop.
      const auto [x, y] = todo.back();
      todo.pop_back();
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          // Only a pixel not reached before is queued, which is what lets the walk end.
          if (outline.contains({x + dx, y + dy}) && reached.insert({x + dx, y + dy}).second) {
            todo.emplace_back(x + dx, y + dy);
          }
        }
      }
    }
    // Reached pixels are taken from the outline alone, so equal sizes mean equal sets.
    EXPECT_EQ(reached.size(), outline.size());
  }
}
