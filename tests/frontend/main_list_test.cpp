// The main list: item actions, setting steps, selection and the menu latch.
#include "frontend/main_list.h"

#include <ostream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "menu_fixture.h"

namespace {

// The first pass rebuilds the background and redraws the menu. Doing it here leaves the passes of
// each test to the keys alone.
class MainListTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    RunMenuPass(menu);  // the first background
  }
};

// One row of the table: the item and keys, the settings before the pass, then what must hold after
// it. The flipped fields compare with the value before the pass, so they don't depend on the
// starting choice.
struct ActionCase {
  const char* name;
  std::uint8_t item;
  std::vector<std::uint16_t> keys;
  std::int16_t difficulty;
  std::int16_t frameDelayMs;
  std::int16_t wantDifficulty;
  std::int16_t wantFrameDelayMs;
  bool wantHideFlipped;
  bool wantColouredFlipped;
  std::uint8_t wantMenuState;
  int wantGames;
  bool wantLatch;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << c.name;
}

// Difficulty wraps around 1 to 3, while the delay moves by 5 and stops at 0 and 50. Enter steps
// the same way as Right: a delay of 30 becomes 25, which is faster. On item 0 Enter or Left starts
// a game, but Right only sets the latch, and held with Enter it prevents the game. On item 7 Enter
// and Right leave the latch clear, which leaving the menu depends on.
const ActionCase actionCases[] = {
    {"NewGameEnter", 0, {keyEnter}, 2, 5, 2, 5, false, false, 0, 1, true},
    {"NewGameRight", 0, {keyRight}, 2, 5, 2, 5, false, false, 0, 0, true},
    {"NewGameEnterAndRight", 0, {keyEnter, keyRight}, 2, 5, 2, 5, false, false, 0, 0, true},
    {"NewGameLeft", 0, {keyLeft}, 2, 5, 2, 5, false, false, 0, 1, true},
    {"DifficultyEnter", 1, {keyEnter}, 2, 5, 3, 5, false, false, 0, 0, true},
    {"DifficultyRightWraps", 1, {keyRight}, 3, 5, 1, 5, false, false, 0, 0, true},
    {"DifficultyLeft", 1, {keyLeft}, 2, 5, 1, 5, false, false, 0, 0, true},
    {"DifficultyLeftWraps", 1, {keyLeft}, 1, 5, 3, 5, false, false, 0, 0, true},
    {"VisibleEnter", 2, {keyEnter}, 2, 5, 2, 5, true, false, 0, 0, true},
    {"VisibleRight", 2, {keyRight}, 2, 5, 2, 5, true, false, 0, 0, true},
    {"VisibleLeft", 2, {keyLeft}, 2, 5, 2, 5, true, false, 0, 0, true},
    {"ColouredEnter", 3, {keyEnter}, 2, 5, 2, 5, false, true, 0, 0, true},
    {"ColouredRight", 3, {keyRight}, 2, 5, 2, 5, false, true, 0, 0, true},
    {"ColouredLeft", 3, {keyLeft}, 2, 5, 2, 5, false, true, 0, 0, true},
    {"SpeedEnterFaster", 4, {keyEnter}, 2, 5, 2, 0, false, false, 0, 0, true},
    {"SpeedEnterStopsAtZero", 4, {keyEnter}, 2, 0, 2, 0, false, false, 0, 0, true},
    {"SpeedRightFaster", 4, {keyRight}, 2, 30, 2, 25, false, false, 0, 0, true},
    {"SpeedLeftSlower", 4, {keyLeft}, 2, 5, 2, 10, false, false, 0, 0, true},
    {"SpeedLeftStopsAtFifty", 4, {keyLeft}, 2, 50, 2, 50, false, false, 0, 0, true},
    {"HighScoreEnter", 5, {keyEnter}, 3, 5, 3, 5, false, false, 1, 0, true},
    {"HighScoreRight", 5, {keyRight}, 1, 5, 1, 5, false, false, 1, 0, true},
    {"HighScoreLeft", 5, {keyLeft}, 2, 5, 2, 5, false, false, 0, 0, true},
    {"HelpEnter", 6, {keyEnter}, 2, 5, 2, 5, false, false, 2, 0, true},
    {"HelpRight", 6, {keyRight}, 2, 5, 2, 5, false, false, 2, 0, true},
    {"HelpLeft", 6, {keyLeft}, 2, 5, 2, 5, false, false, 0, 0, true},
    {"QuitEnterKeepsLatchClear", 7, {keyEnter}, 2, 5, 2, 5, false, false, 0, 0, false},
    {"QuitRight", 7, {keyRight}, 2, 5, 2, 5, false, false, 0, 0, false},
    {"QuitLeftOnlyLatches", 7, {keyLeft}, 2, 5, 2, 5, false, false, 0, 0, true},
};

class MainListActionTest : public MainListTest, public testing::WithParamInterface<ActionCase> {};

// Runs a single pass and checks with the keys still down, so the latch seen is the one the action
// left. The fixture is set up anew for each row, so the count of games starts from 0.
TEST_P(MainListActionTest, ItemActsOnItsKeys) {
  const ActionCase& c = GetParam();
  {
    settings.difficulty = c.difficulty;
    settings.frameDelayMs = c.frameDelayMs;
    menu.selectedItem = c.item;
    // Both choices are noted before the pass, as the row says only whether they flip.
    const bool hide = menu.chosenHideBehindObstacles;
    const bool coloured = menu.chosenColouredFish;
    Hold(c.keys);
    RunMenuPass(menu);
    EXPECT_EQ(settings.difficulty, c.wantDifficulty);
    EXPECT_EQ(settings.frameDelayMs, c.wantFrameDelayMs);
    EXPECT_EQ(menu.chosenHideBehindObstacles != hide, c.wantHideFlipped);
    EXPECT_EQ(menu.chosenColouredFish != coloured, c.wantColouredFlipped);
    EXPECT_EQ(menu.menuState, c.wantMenuState);
    EXPECT_EQ(gamesPlayed, c.wantGames);
    EXPECT_EQ(menu.menuLatch, c.wantLatch);
    EXPECT_EQ(menu.selectedItem, c.item);
  }
}

INSTANTIATE_TEST_SUITE_P(Items, MainListActionTest, testing::ValuesIn(actionCases),
                         [](const testing::TestParamInfo<ActionCase>& param) {
                           // GoogleTest needs unique test names made of letters and digits, so row
                           // names must not repeat or contain spaces.
                           return std::string(param.param.name);
                         });

TEST_F(MainListTest, OpeningAScreenSetsItsStart) {
  settings.difficulty = 3;
  menu.selectedItem = 5;
  PassWith({keyEnter});
  EXPECT_EQ(menu.shownDifficulty, 3);
  // A pass without keys clears the latch; without it the next key would be ignored.
  PassWith({});
  PassWith({keyEsc});
  PassWith({});
  menu.helpStart = 16;
  menu.selectedItem = 6;
  PassWith({keyEnter});
  EXPECT_EQ(menu.menuState, 2);
  EXPECT_EQ(menu.helpStart, 1);
}

// Each millisecond of delay takes off two percent: 5 gives 100 - 10 = 90 and 50 gives 0.
TEST_F(MainListTest, GameSpeedShownInPercent) {
  const struct {
    std::int16_t delay;
    std::int16_t percent;
  } cases[] = {{0, 100}, {5, 90}, {10, 80}, {25, 50}, {45, 10}, {50, 0}};
  for (const auto& c : cases) EXPECT_EQ(GameSpeedPercent(c.delay), c.percent) << c.delay;
}

// Item 2 reads the other way round from its flag: hiding on shows NIE, hiding off shows ANO. Item
// 3 follows its flag directly. The first four checks rely on the starting settings, difficulty 2
// and a delay of 5.
TEST_F(MainListTest, ItemTextsShowTheChoices) {
  EXPECT_EQ(MenuItemText(menu, 1), "OBTIAZOST        :NORMALNA");
  EXPECT_EQ(MenuItemText(menu, 2), "VIDNO ZA PREKAZKY:NIE");
  EXPECT_EQ(MenuItemText(menu, 3), "FAREBNE RYBY     :ANO");
  EXPECT_EQ(MenuItemText(menu, 4), "RYCHLOST HRY     :90%");
  menu.chosenHideBehindObstacles = false;
  menu.chosenColouredFish = false;
  settings.difficulty = 1;
  settings.frameDelayMs = 50;
  EXPECT_EQ(MenuItemText(menu, 1), "OBTIAZOST        :LAHKA");
  EXPECT_EQ(MenuItemText(menu, 2), "VIDNO ZA PREKAZKY:ANO");
  EXPECT_EQ(MenuItemText(menu, 3), "FAREBNE RYBY     :NIE");
  EXPECT_EQ(MenuItemText(menu, 4), "RYCHLOST HRY     :0%");
}

// Left on item 0 starts a game and sets the latch, and it stays down so that the latch can't
// clear. Down and Up must still move one item in each pass: the seventh pass reaches the end, and
// the eighth and ninth stay there.
TEST_F(MainListTest, ArrowsIgnoreTheLatchAndStopAtTheEnds) {
  Hold({keyLeft});  // the latch stays set throughout
  RunMenuPass(menu);
  Hold({keyDown});
  for (int pass = 1; pass <= 9; ++pass) {
    RunMenuPass(menu);
    EXPECT_EQ(menu.selectedItem, pass < 7 ? pass : 7);
  }
  Release({keyDown});
  Hold({keyUp});
  for (int pass = 1; pass <= 9; ++pass) {
    RunMenuPass(menu);
    EXPECT_EQ(menu.selectedItem, pass < 7 ? 7 - pass : 0);
  }
  EXPECT_TRUE(menu.menuLatch);
}

// Three passes with Enter down raise the difficulty only once, from 2 to 3. The second press,
// after a pass without keys, wraps it to 1.
TEST_F(MainListTest, HeldKeyChangesAValueOnce) {
  menu.selectedItem = 1;
  Hold({keyEnter});
  for (int pass = 0; pass < 3; ++pass) RunMenuPass(menu);
  EXPECT_EQ(settings.difficulty, 3);
  Release({keyEnter});
  RunMenuPass(menu);
  EXPECT_FALSE(menu.menuLatch);
  PassWith({keyEnter});
  EXPECT_EQ(settings.difficulty, 1);
}

// Left raises the delay from 5 to 10. Right is pressed before Left is let go, so no pass is free
// of keys and the latch holds; the delay stays at 10. Only after a pass with both released does
// Right bring it back to 5.
TEST_F(MainListTest, HeldLeftBlocksRightUntilAllReleased) {
  menu.selectedItem = 4;
  Hold({keyLeft});
  RunMenuPass(menu);
  Hold({keyRight});
  RunMenuPass(menu);
  Release({keyLeft});
  RunMenuPass(menu);
  EXPECT_EQ(settings.frameDelayMs, 10);
  Release({keyRight});
  RunMenuPass(menu);
  PassWith({keyRight});
  EXPECT_EQ(settings.frameDelayMs, 5);
}

// Esc only moves the selection to item 7, and leaving takes Enter as well. No pass without keys
// comes between the two, so Esc must not set the latch, or Enter would be ignored.
TEST_F(MainListTest, EscSelectsKoniecAndEnterThereLeaves) {
  menu.selectedItem = 2;
  PassWith({keyEsc});
  EXPECT_EQ(menu.selectedItem, 7);
  EXPECT_FALSE(MenuShouldExit(menu));
  // Held rather than passed through PassWith, so that Enter is still down when MenuShouldExit is
  // asked.
  Hold({keyEnter});
  RunMenuPass(menu);
  EXPECT_TRUE(MenuShouldExit(menu));
}

// Left on item 7 does nothing but set the latch. Enter joins while Left is down, so it counts as
// part of a press already used and must not leave the menu.
TEST_F(MainListTest, EnterOnKoniecWithLatchSetStays) {
  menu.selectedItem = 7;
  Hold({keyLeft});
  RunMenuPass(menu);
  Hold({keyEnter});
  RunMenuPass(menu);
  EXPECT_FALSE(MenuShouldExit(menu));
  menu.menuState = helpScreen;
  Release({keyLeft});
  EXPECT_FALSE(MenuShouldExit(menu));
}

// Colour 6 marks the selected item and 14 the rest. The rows are not evenly spaced: item 0 stands
// at cy - 55, item 1 at cy - 40, item 5 at cy and item 7 at cy + 25.
TEST_F(MainListTest, SelectedItemInBrownOthersInYellow) {
  menu.selectedItem = 5;
  RunMenuPass(menu);
  EXPECT_TRUE(ShowsText(20, cy - 70, leftText, "MENU", 15));
  EXPECT_TRUE(ShowsText(20, cy, leftText, "HIGHSCORE", 6));
  EXPECT_TRUE(ShowsText(20, cy - 55, leftText, "NOVA GAMESA", 14));
  EXPECT_TRUE(ShowsText(20, cy + 25, leftText, "KONIEC", 14));
}

// The new text is shorter than the old: TAZKA has five letters and NORMALNA eight, so without the
// erasing the last three would stay on the screen.
TEST_F(MainListTest, ChangedItemIsErasedBeforeItsNewText) {
  menu.selectedItem = 1;
  PassWith({keyEnter});
  // Drawn in colour 0 after this pass's drawing; the new text comes next pass.
  EXPECT_TRUE(ShowsText(20, cy - 40, leftText, "OBTIAZOST        :NORMALNA", 0));
  RunMenuPass(menu);
  EXPECT_TRUE(ShowsText(20, cy - 40, leftText, "OBTIAZOST        :TAZKA", 6));
}

}  // namespace
