// Figures reaching past the screen's edges or to the ends of the 16-bit range.
#include <gtest/gtest.h>

#include <functional>

#include "machine/graphics.h"
#include "machine/graphics_probe.h"
#include "support/fresh_program.h"

namespace {

// Draws figures that cross or lie beyond the screen's edges and compares the box of the pixels
// that show with the one expected. The loop gives each case a fresh program, so nothing drawn by
// an earlier case counts. A coordinate that wrapped round would light pixels at the far side and
// widen the box.
struct ClipCase {
  const char* name;
  std::function<void()> draw;
  PixelBox drawn;  // the box of what shows; empty when the figure is all off screen
};

}  // namespace

// The boxes are the figure's own extent cut to the screen: two glyphs at -4 span -4 to 11 and show
// 0 to 11. The circle about -1000 with radius 1100 ends at column 100, and in row 0, 240 rows
// above its centre, its edge is at column 73.
TEST(Clipping, FiguresShowOnlyTheirPartOnScreenAndNeverWrap) {
  const ClipCase cases[] = {
      {"line left", [] { graph.Line(-50, 10, 20, 10); }, {0, 10, 20, 10}},
      {"line right", [] { graph.Line(600, 470, 700, 470); }, {600, 470, 639, 470}},
      {"line top", [] { graph.Line(30, -100, 30, 5); }, {30, 0, 30, 5}},
      {"line bottom", [] { graph.Line(30, 470, 30, 600); }, {30, 470, 30, 479}},
      {"line across the range", [] { graph.Line(-32768, -32768, 32767, 32767); }, {0, 0, 479, 479}},
      {"line off screen", [] { graph.Line(-32768, 32767, 32767, 32767); }, {}},
      {"circle left", [] { graph.Circle(0, 240, 20); }, {0, 220, 20, 260}},
      {"circle right", [] { graph.Circle(639, 240, 20); }, {619, 220, 639, 260}},
      {"circle top", [] { graph.Circle(320, 0, 20); }, {300, 0, 340, 20}},
      {"circle bottom", [] { graph.Circle(320, 479, 20); }, {300, 459, 340, 479}},
      {"circle of the largest radius", [] { graph.Circle(32767, 32767, 65535); }, {}},
      {"circle from far left", [] { graph.Circle(-1000, 240, 1100); }, {73, 0, 100, 479}},
      {"disc left", [] { graph.FillEllipse(0, 240, 20, 20); }, {0, 220, 20, 260}},
      {"disc right", [] { graph.FillEllipse(639, 240, 20, 20); }, {619, 220, 639, 260}},
      {"disc top", [] { graph.FillEllipse(320, 0, 20, 20); }, {300, 0, 340, 20}},
      {"disc bottom", [] { graph.FillEllipse(320, 479, 20, 20); }, {300, 459, 340, 479}},
      // Only the rightmost edge shows: the rows whose half-width rounds to 20.
      {"disc left of the screen", [] { graph.FillEllipse(-20, 240, 20, 20); }, {0, 236, 0, 244}},
      {"disc from the range's corner over everything",
       [] { graph.FillEllipse(-32768, 32767, 65535, 65535); },
       {0, 0, 639, 479}},
      {"bar over everything", [] { graph.Bar(-32768, -32768, 32767, 32767); }, {0, 0, 639, 479}},
      {"bar left", [] { graph.Bar(-10, 100, 5, 110); }, {0, 100, 5, 110}},
      {"bar bottom right", [] { graph.Bar(630, 470, 700, 500); }, {630, 470, 639, 479}},
      {"bar off screen", [] { graph.Bar(640, 0, 32767, 479); }, {}},
      {"text left", [] { graph.OutTextXY(-4, 100, "\xDB\xDB"); }, {0, 100, 11, 107}},
      {"text right", [] { graph.OutTextXY(628, 100, "\xDB\xDB"); }, {628, 100, 639, 107}},
      {"text top", [] { graph.OutTextXY(100, -4, "\xDB"); }, {100, 0, 107, 3}},
      {"text bottom", [] { graph.OutTextXY(100, 476, "\xDB"); }, {100, 476, 107, 479}},
      {"text at the range's end", [] { graph.OutTextXY(32767, 32767, "\xDB\xDB"); }, {}},
      {"text before the range's start", [] { graph.OutTextXY(-32768, 0, "\xDB\xDB"); }, {}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProgram();
    graph.SetColor(14);
    // Outline and fill share a colour so that one box covers both. The disc from the range's
    // corner needs this: its outline passes outside the screen and only the fill shows.
    graph.SetFillStyle(solidFill, 14);
    c.draw();
    // BoxOf hands back a default PixelBox when no pixel has the colour, which is what an empty
    // expected box compares equal to.
    EXPECT_EQ(BoxOf(14), c.drawn);
  }
}
