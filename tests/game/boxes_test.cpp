// The pause box's waits and result, and the three end boxes.
#include "game/boxes.h"

#include <gtest/gtest.h>

#include <vector>

#include "keys.h"
#include "machine/graphics.h"
#include "support/fresh_program.h"

namespace {

// Inside each box, clear of its texts.
constexpr int pauseFillX = 222;
constexpr int pauseFillY = 28;
constexpr int endFillX = 172;
constexpr int endFillY = 72;

// The one number a box takes ends up after the colon of its second line, so gameOver with -7 must
// read "TVOJE SCORE : -7", sign included. The fill is a palette index.
struct EndBoxCase {
  EndBoxKind kind;
  std::int16_t value;
  std::uint8_t fill;
  const char* first;
  const char* second;
};

const EndBoxCase endBoxCases[] = {
    {EndBoxKind::lostLife, 1, 12, "SI MRTVY", "ZIVOTOV : 1"},
    {EndBoxKind::gameOver, 1234, 4, "SI MRTVY ALE UZ NAOZAJ", "TVOJE SCORE : 1234"},
    {EndBoxKind::gameOver, -7, 4, "SI MRTVY ALE UZ NAOZAJ", "TVOJE SCORE : -7"},
    {EndBoxKind::nextLevel, 3, 2, "NEXT", "LEVEL : 3"},
};

// The fill of each kind is checked on the drawn box below.
TEST(EndBox, LinesOfEachKind) {
  for (const EndBoxCase& c : endBoxCases) {
    const auto lines = EndBoxLines(c.kind, c.value);
    EXPECT_EQ(lines[0], c.first);
    EXPECT_EQ(lines[1], c.second);
    EXPECT_EQ(lines[2], "pokracuj klavesou ENTER");
  }
}

TEST(EndBox, PassesAtOnceWhenEnterIsAlreadyHeldAndStaysDrawn) {
  for (const EndBoxCase& c : endBoxCases) {
    HeadlessBackend& backend = FreshProgram();
    HoldKey(keyEnter);
    ShowEndBox(c.kind, c.value);
    // The clock still stands at 0, so a key already down needs neither a new press nor a release.
    EXPECT_EQ(backend.NowMs(), 0u);
    EXPECT_EQ(graph.Pixel(endFillX, endFillY), c.fill);
    // The filled area includes both its corners, (169, 70) and (469, 130); one pixel further out
    // diagonally the screen is still 0.
    EXPECT_EQ(graph.Pixel(169, 70), c.fill);
    EXPECT_EQ(graph.Pixel(469, 130), c.fill);
    EXPECT_EQ(graph.Pixel(470, 131), 0);
  }
}

TEST(EndBox, WaitsForEnterNotForOtherKeys) {
  HeadlessBackend& backend = FreshProgram();
  // Esc and Space go down first and are never released, so they are still held when Enter arrives.
  // The box returns at 40 ms, on the press itself.
  backend.Schedule({PressAt(10, keyEsc), PressAt(20, keySpace), PressAt(40, keyEnter)});
  ShowEndBox(EndBoxKind::nextLevel, 2);
  EXPECT_EQ(backend.NowMs(), 40u);
}

struct PauseCase {
  const char* name;
  std::vector<ScriptEvent> script;  // Esc is held when the box opens
  bool quit;
  std::uint32_t returnsAt;  // once every key of the box is released
};

TEST(PauseBox, WaitsAndResults) {
  // A result needs the opening Esc released first. Enter tapped from 10 to 20 ms, before that
  // release at 30, counts for nothing, but Enter still down at 30 does count and gives true. The
  // return then waits for the last key: with both pressed at 30, Esc up at 40 and Enter up at 55,
  // it comes at 55.
  const PauseCase cases[] = {
      {"esc again continues",
       {ReleaseAt(10, keyEsc), PressAt(30, keyEsc), ReleaseAt(50, keyEsc)},
       false,
       50},
      {"enter ends",
       {ReleaseAt(10, keyEsc), PressAt(30, keyEnter), ReleaseAt(60, keyEnter)},
       true,
       60},
      {"opening esc is ignored until released",
       {PressAt(10, keyEnter), ReleaseAt(20, keyEnter), ReleaseAt(30, keyEsc), PressAt(40, keyEsc),
        ReleaseAt(45, keyEsc)},
       false,
       45},
      {"enter held while the opening esc is released",
       {PressAt(10, keyEnter), ReleaseAt(30, keyEsc), ReleaseAt(70, keyEnter)},
       true,
       70},
      {"both held, enter wins",
       {ReleaseAt(10, keyEsc), PressAt(30, keyEsc), PressAt(30, keyEnter), ReleaseAt(40, keyEsc),
        ReleaseAt(55, keyEnter)},
       true,
       55},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessBackend& backend = FreshProgram();
    HoldKey(keyEsc);
    backend.Schedule(c.script);
    EXPECT_EQ(RunPauseBox(), c.quit);
    EXPECT_EQ(backend.NowMs(), c.returnsAt);
  }
}

TEST(PauseBox, IsLightBlueWhileOpenAndClearedAfterwards) {
  HeadlessBackend& backend = FreshProgram();
  std::vector<std::uint8_t> seen;
  // The box clears itself before RunPauseBox returns, so its colours can only be read from inside
  // the wait. The shot event at 20 ms does that, after the opening Esc is released and before the
  // closing one. If it never ran, the list would stay empty and the comparison fail.
  backend.onShot = [&seen](const std::string&) {
    seen = {graph.Pixel(pauseFillX, pauseFillY), graph.Pixel(219, 0), graph.Pixel(419, 30)};
  };
  HoldKey(keyEsc);
  backend.Schedule({ReleaseAt(10, keyEsc),
                    {20, ScriptEvent::Kind::shot, 0, "", "open"},
                    PressAt(30, keyEsc),
                    ReleaseAt(40, keyEsc)});
  // A backdrop wider than the box on both sides and below tells the three states apart: 9 is the
  // open box, 0 the cleared box, and 6 ground it never touched.
  graph.SetFillStyle(solidFill, 6);
  graph.Bar(200, 0, 440, 40);
  RunPauseBox();
  EXPECT_EQ(seen, (std::vector<std::uint8_t>{9, 9, 9}));
  EXPECT_EQ(graph.Pixel(pauseFillX, pauseFillY), 0);
  EXPECT_EQ(graph.Pixel(219, 0), 0);
  EXPECT_EQ(graph.Pixel(218, 0), 6);  // only the box is cleared
  EXPECT_EQ(graph.Pixel(420, 31), 6);
}

}  // namespace
