// Every screen drawn in Slovak and in English from the same keys: the runs
// are the same frame for frame, so the pictures differ only where the words
// do, and each difference lies in a slot, the room one text has inside its
// panel frame or box. A slot's text that ran into the frame, into a text of
// the same words in both languages (names, scores, values) or across the gap
// to its neighbour on the row would show a difference outside every slot.
// The English screens are checked in as they should look.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/replay_run.h"

namespace {

// A rectangle of the screen, corners included.
struct Slot {
  int x1;
  int y1;
  int x2;
  int y2;
  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The menu panel's rows, around its centre row 239 (a text's 8 rows are
// centred on its y).
constexpr Slot mainList{11, 140, 229, 338};
const std::vector<Slot> viewerSlots{
    {11, 155, 229, 162},   // "difficulty:"
    {11, 165, 111, 172},   // the title, left
    {152, 165, 229, 172},  // the shown difficulty, right
    {11, 325, 103, 332},   // the hint to the left
    {136, 325, 229, 332},  // the hint to the right
};
const std::vector<Slot> helpSlots{
    {11, 145, 229, 152},   // the title and the first line's number
    {11, 165, 229, 284},   // fifteen lines
    {11, 325, 81, 332},    // the page up, left of ESC-EXIT
    {182, 325, 229, 332},  // the page down, right of it
};
// The gauges' names (not their values) and the level and lives, top right.
const std::vector<Slot> statusSlots{{10, 10, 65, 57}, {549, 10, 629, 37}};
constexpr Slot pauseBox{219, 0, 419, 30};
constexpr Slot endBox{169, 70, 469, 130};
// The name dialog's heading, and its prompt up to the cell before the name.
constexpr Slot rankedHeading{169, 70, 469, 90};
constexpr Slot namePrompt{169, 91, 282, 130};

std::vector<Slot> GameSlots(std::initializer_list<Slot> box) {
  std::vector<Slot> slots = statusSlots;
  slots.insert(slots.end(), box);
  return slots;
}

struct Screen {
  const char* script;  // under the fixtures
  const char* shot;
  std::vector<Slot> slots;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.shot;
}

// Each script run once in each language, however many of its screens one
// process checks (all of them where the tests run as one program).
struct RunPair {
  ReplayRun slovak;
  ReplayRun english;
};

const RunPair& RunsOf(const std::string& script) {
  static std::map<std::string, RunPair> runs;
  const auto found = runs.find(script);
  if (found != runs.end()) return found->second;
  const std::string text = ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/" + script);
  return runs.emplace(script, RunPair{RunReplay(text), RunReplay(text, {}, InEnglish())})
      .first->second;
}

class ScreenFit : public testing::TestWithParam<Screen> {};

// Both checks of a screen in one test: its two runs are the test's cost.
TEST_P(ScreenFit, EnglishStaysInsideTheSlotsAndIsTheCheckedInPicture) {
  const Screen& screen = GetParam();
  const RunPair& runs = RunsOf(screen.script);
  ASSERT_EQ(runs.slovak.status, 0) << runs.slovak.errors;
  ASSERT_EQ(runs.english.status, 0) << runs.english.errors;
  ASSERT_EQ(runs.slovak.trace, runs.english.trace);
  const RgbImage slovak = runs.slovak.ReadShot(screen.shot);
  const RgbImage english = runs.english.ReadShot(screen.shot);
  ASSERT_EQ(slovak.rgb.size(), 640u * 480u);
  ASSERT_EQ(english.rgb.size(), slovak.rgb.size());

  int differing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (slovak.At(x, y) == english.At(x, y)) continue;
      ++differing;
      bool held = false;
      for (const Slot& slot : screen.slots) held = held || slot.Holds(x, y);
      ASSERT_TRUE(held) << "a text's pixel outside its room at " << x << "," << y;
    }
  }
  // Every screen has words of its own: the same picture means no English.
  EXPECT_GT(differing, 0);

  RgbImage checkedIn;
  const std::string path = std::string(VEXA_FIXTURES_DIR) + "/screens/en/" + screen.shot + ".png";
  ASSERT_TRUE(ReadPng(path, checkedIn)) << path;
  EXPECT_TRUE(english.rgb == checkedIn.rgb) << "scripts/english-screens.sh writes it again";
}

INSTANTIATE_TEST_SUITE_P(
    Replay, ScreenFit,
    testing::Values(Screen{"screens/menu.txt", "list", {mainList}},
                    Screen{"screens/menu.txt", "list-changed", {mainList}},
                    Screen{"screens/menu.txt", "list-hard", {mainList}},
                    Screen{"screens/menu.txt", "viewer-3", viewerSlots},
                    Screen{"screens/menu.txt", "viewer-2", viewerSlots},
                    Screen{"screens/menu.txt", "viewer-1", viewerSlots},
                    Screen{"screens/menu.txt", "help-1", helpSlots},
                    Screen{"screens/menu.txt", "help-2", helpSlots},
                    Screen{"screens/game.txt", "status", statusSlots},
                    Screen{"screens/game.txt", "pause", GameSlots({pauseBox})},
                    Screen{"screens/game.txt", "lost-life", GameSlots({endBox})},
                    Screen{"screens/game.txt", "game-over", GameSlots({endBox})},
                    Screen{"screens/game.txt", "name", GameSlots({rankedHeading, namePrompt})},
                    Screen{"pinned/deliveries.txt", "next-level", GameSlots({endBox})}),
    [](const testing::TestParamInfo<Screen>& param) {
      std::string name = param.param.shot;
      std::erase(name, '-');
      return name;
    });

}  // namespace
