// The device's state: mode reset, clearing, background colour, dirty rows and
// the failure of a screen that did not open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "machine/backend.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/graphics_probe.h"
#include "support/fresh_program.h"

// Checks what the graphics device keeps between calls: drawing settings, position, rows written
// since the last take, and whether the screen is open. Settings are mostly observed through the
// pixels drawn after a change. The tests of dirty rows take once before the operation, to drop
// older marks, and again after it to read the new ones. The tests of a failed open install a
// backend that refuses the screen before InitGraph runs, and then expect drawing to throw
// ProgramExit.
TEST(SetGraphMode, ResetsColourFillJustificationBackgroundAndPosition) {
  FreshProgram();
  graph.SetColor(4);
  graph.SetFillStyle(stripeFill, 2);
  graph.SetTextJustify(rightText, middleText);
  graph.MoveTo(100, 100);
  graph.SetGraphMode(2);
  EXPECT_EQ(graph.BkColour(), 0);
  graph.LineRel(3, 0);  // from (0, 0) in colour 15
  EXPECT_EQ(PixelsOf(15), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  graph.Bar(10, 10, 13, 13);  // solid in 15: no clear rows
  EXPECT_EQ(PixelsOf(15).size(), 4u + 16u);
  graph.OutTextXY(100, 100, "\xDB");  // left/top
  EXPECT_EQ(graph.Pixel(100, 100), 15);
  EXPECT_EQ(graph.Pixel(107, 107), 15);
  EXPECT_EQ(PixelsOf(15).size(), 4u + 16u + 64u);
}

TEST(ClearDevice, WholeScreenToColourZeroAndPositionToOrigin) {
  FreshProgram();
  graph.SetFillStyle(solidFill, 6);
  // Reaches past all four edges, so every pixel holds 6 before the clearing.
  graph.Bar(-5, -5, 700, 700);
  graph.MoveTo(200, 200);
  graph.ClearDevice();
  EXPECT_TRUE(AllPixelsAre(0));
  graph.SetColor(14);
  // Shows the position by where the line starts: from (200, 200) it would not touch column 0.
  graph.LineRel(0, 2);
  EXPECT_EQ(PixelsOf(14), (PixelSet{{0, 0}, {0, 1}, {0, 2}}));
}

TEST(SetBkColor, KeepsColourNumbersAndMarksEveryRowDirty) {
  FreshProgram();
  graph.SetColor(14);
  graph.Line(0, 5, 9, 5);
  // Drops the row of the line, so the rows taken below were marked by SetBkColor alone.
  graph.TakeDirtyRows();
  graph.SetBkColor(3);
  EXPECT_EQ(graph.BkColour(), 3);
  EXPECT_EQ(graph.Pixel(0, 0), 0);
  EXPECT_EQ(graph.Pixel(4, 5), 14);
  const DirtyRows dirty = graph.TakeDirtyRows();
  EXPECT_EQ(dirty.first, 0);
  EXPECT_EQ(dirty.last, screenHeight - 1);
}

// The rows form a single span from the lowest to the highest written. The circle starts at 100 - 3
// = 97 and the glyph ends at 200 + 7 = 207, so the untouched rows between them are covered as
// well.
TEST(DirtyRows, CoverTheRowsWrittenSinceTheLastTake) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    int first, last;  // first > last: nothing was written
  };
  const Case cases[] = {
      {"nothing", [] {}, screenHeight, -1},
      {"line", [] { graph.Line(0, 30, 5, 12); }, 12, 30},
      {"two figures",
       [] {
         graph.Circle(50, 100, 3);
         graph.OutTextXY(0, 200, "\xDB");
       },
       97, 207},
      {"clipped bar", [] { graph.Bar(10, 470, 20, 900); }, 470, 479},
      {"off screen", [] { graph.Circle(-100, -100, 10); }, screenHeight, -1},
      {"colour change alone", [] { graph.SetColor(3); }, screenHeight, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProgram();
    graph.TakeDirtyRows();
    c.draw();
    const DirtyRows dirty = graph.TakeDirtyRows();
    EXPECT_EQ(dirty.first, c.first);
    EXPECT_EQ(dirty.last, c.last);
    EXPECT_TRUE(graph.TakeDirtyRows().Empty());  // taking clears them
  }
}

// Here each row has a flag of its own, so rows 13 to 29 between the two lines must stay unmarked
// although the span covers them. The text cases flag only rows 2 to 5 of the glyph's eight, also
// when its left half is cut off.
TEST(DirtyRows, FlagOnlyTheRowsWrittenThemselves) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::vector<int> rows;  // empty: every row
  };
  const Case cases[] = {
      {"two short lines",
       [] {
         graph.Line(0, 12, 3, 12);
         graph.Line(600, 30, 639, 31);
       },
       {12, 30, 31}},
      {"clipped bar", [] { graph.Bar(10, 478, 20, 900); }, {478, 479}},
      {"text: the glyph's rows that set pixels",
       [] {
         graph.OutTextXY(100, 200, "\x07");
         graph.OutTextXY(-4, 300, "\x07");
       },
       {202, 203, 204, 205, 302, 303, 304, 305}},
      {"cleared screen", [] { graph.ClearDevice(); }, {}},
      {"background colour", [] { graph.SetBkColor(2); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProgram();
    graph.TakeDirtyRows();
    c.draw();
    DirtyRowFlags flags{};
    const DirtyRows dirty = graph.TakeDirtyRows(flags);
    for (int y = 0; y < screenHeight; ++y) {
      const bool listed =
          c.rows.empty() || std::find(c.rows.begin(), c.rows.end(), y) != c.rows.end();
      EXPECT_EQ(flags[y], listed) << "row " << y;
    }
    // The list must be in rising order, since its ends serve as the expected span.
    EXPECT_EQ(dirty.first, c.rows.empty() ? 0 : c.rows.front());
    EXPECT_EQ(dirty.last, c.rows.empty() ? screenHeight - 1 : c.rows.back());
    graph.TakeDirtyRows();  // the plain take clears the flags too
    // The array still holds the rows found above, so this take must also set those flags back to
    // false.
    graph.TakeDirtyRows(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 0);
  }
}

namespace {

// A platform whose screen never opens, counting the closes it is asked for.
class NoScreenBackend : public HeadlessBackend {
 public:
  // The reason given here is what the tests later find on the standard error stream.
  bool OpenScreen(std::string& failure) override {
    failure = "no display";
    return false;
  }
  void CloseScreen() override { ++closes; }
  // Goes back to 0 when ProgramWithoutScreen assigns a new backend over the old one.
  int closes = 0;
};

// Leaves a program whose InitGraph has failed. The backend is static because both the caller and
// the program go on using it after the return.
NoScreenBackend& ProgramWithoutScreen() {
  FreshProgram();
  static NoScreenBackend backend;
  backend = NoScreenBackend{};
  UseBackend(backend);
  // FreshProgram can leave an open device behind, so a new one is made, and only after UseBackend,
  // so that InitGraph asks the refusing backend.
  graph = GraphicsDevice{};
  graph.InitGraph();
  return backend;
}

}  // namespace

TEST(FailedOpen, FirstDrawingOperationReportsAndEndsWithStatusOne) {
  const std::function<void()> operations[] = {
      [] { graph.SetGraphMode(2); },         [] { graph.SetBkColor(1); },
      [] { graph.ClearDevice(); },           [] { graph.SetColor(14); },
      [] { graph.Line(0, 0, 5, 5); },        [] { graph.Circle(10, 10, 3); },
      [] { graph.FillEllipse(9, 9, 2, 2); }, [] { graph.Bar(0, 0, 1, 1); },
      [] { graph.OutTextXY(0, 0, "VEXA"); }, [] { graph.MoveTo(3, 3); },
      [] { graph.LineRel(4, 4); },           [] { graph.Rectangle(0, 0, 9, 9); },
      [] { graph.SetFillStyle(1, 9); },      [] { graph.SetTextJustify(1, 1); },
  };
  for (const auto& operation : operations) {
    // Each operation gets its own program, because the one before has ended its program.
    ProgramWithoutScreen();
    EXPECT_FALSE(graph.IsOpen());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Stays -1 if the operation returns without throwing, so the status check fails as well.
    int status = -1;
    try {
      operation();
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    // The fixed message goes to standard output and the backend's reason to the error stream,
    // which is why both are captured.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "BGI Error: Graphics not initialized (use InitGraph)\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no display\n");
    EXPECT_EQ(status, 1);
  }
}

TEST(FailedOpen, ReportStartsOnItsOwnLine) {
  ProgramWithoutScreen();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Leaves the line open, so the report has to put a newline before itself.
  Write("subor vytvoreny....");
  EXPECT_THROW(graph.SetGraphMode(2), ProgramExit);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "subor vytvoreny....\nBGI Error: Graphics not initialized (use InitGraph)\n");
  // The text is not compared, but the capture must be ended before another test can start one.
  testing::internal::GetCapturedStderr();
}

TEST(FailedOpen, ShutdownCallsDoNotEndTheProgram) {
  NoScreenBackend& backend = ProgramWithoutScreen();
  testing::internal::CaptureStdout();
  // The size is answered without a screen: 640 columns and 480 rows, less one.
  EXPECT_EQ(graph.GetMaxX(), 639);
  EXPECT_EQ(graph.GetMaxY(), 479);
  graph.CloseGraph();
  graph.RestoreCrtMode();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Closing and restoring the mode together ask the backend to close just once, even though the
  // screen did not open.
  EXPECT_EQ(backend.closes, 1);
}

TEST(CloseGraph, ClosesTheScreenAndLaterDrawingFails) {
  FreshProgram();
  EXPECT_TRUE(graph.IsOpen());
  graph.CloseGraph();
  EXPECT_FALSE(graph.IsOpen());
  // Keeps the failure report out of the test run's own output.
  testing::internal::CaptureStdout();
  // A device that was closed fails like one that did not open; drawing does not open it again.
  EXPECT_THROW(graph.Line(0, 0, 1, 1), ProgramExit);
  testing::internal::GetCapturedStdout();
}
