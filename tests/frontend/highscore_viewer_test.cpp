// The high-score viewer: stepping between difficulties, its hints, leaving it.
#include <cstring>
#include <string>

#include "core/settings.h"
#include "menu_fixture.h"
#include "scores/highscores.h"
#include "scores/table_merge.h"

namespace {

// Ends with a pass without keys, since the latch set by the opening Enter would swallow the first
// key of the test.
class HighScoreViewerTest : public MenuTest {
 protected:
  // The viewer opened from the main list, its opening Enter let go.
  void OpenViewer() {
    RunMenuPass(menu);
    menu.selectedItem = 5;
    PassWith({keyEnter});
    RunMenuPass(menu);
    ASSERT_EQ(menu.menuState, 1);
    ASSERT_FALSE(menu.menuLatch);
  }
};

// Opening copies the difficulty setting into shownDifficulty, and the arrows then change only the
// copy. The ends hold: Left at 1 stays 1 and Right at 3 stays 3.
TEST_F(HighScoreViewerTest, StepsWithinTheDifficultiesWithoutWrapping) {
  const struct {
    std::int16_t difficulty;
    std::uint16_t key;
    std::uint8_t wantShown;
  } cases[] = {{1, keyLeft, 1},  {1, keyRight, 2}, {2, keyLeft, 1}, {2, keyRight, 3},
               {3, keyRight, 3}, {3, keyLeft, 2},  {2, keyUp, 2},   {2, keyDown, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " key " << c.key);
    SetUp();
    // Must come before OpenViewer, which reads it.
    settings.difficulty = c.difficulty;
    OpenViewer();
    PassWith({c.key});
    EXPECT_EQ(menu.shownDifficulty, c.wantShown);
    // Only a real step sets the latch; a key that changes nothing, such as Up or Right at 3,
    // leaves it clear.
    EXPECT_EQ(menu.menuLatch, c.wantShown != c.difficulty);
    EXPECT_EQ(menu.menuState, 1);
    EXPECT_EQ(settings.difficulty, c.difficulty);
  }
}

// The first of the four passes steps from 1 to 2 and sets the latch, which stops the other three.
// After a pass without keys a new press steps to 3.
TEST_F(HighScoreViewerTest, HoldingRightStepsOnce) {
  settings.difficulty = 1;
  OpenViewer();
  Hold({keyRight});
  for (int pass = 0; pass < 4; ++pass) RunMenuPass(menu);
  EXPECT_EQ(menu.shownDifficulty, 2);
  Release({keyRight});
  RunMenuPass(menu);
  PassWith({keyRight});
  EXPECT_EQ(menu.shownDifficulty, 3);
}

// Opens the viewer by hand rather than through OpenViewer, because Enter has to stay down. The
// first pass opens it and the next two see the same press, which must not count as a closing one.
TEST_F(HighScoreViewerTest, OpeningEnterDoesNotCloseIt) {
  RunMenuPass(menu);
  menu.selectedItem = 5;
  Hold({keyEnter});
  for (int pass = 0; pass < 3; ++pass) RunMenuPass(menu);
  EXPECT_EQ(menu.menuState, 1);
  Release({keyEnter});
  RunMenuPass(menu);
  PassWith({keyEnter});
  EXPECT_EQ(menu.menuState, 0);
  // Enter was down during the closing pass, so the latch stays set until a pass without keys.
  EXPECT_TRUE(menu.menuLatch);
}

// The second pass runs the main list with Esc still down. Esc there would move the selection to 7,
// so staying on 5 shows that the latch carried over.
TEST_F(HighScoreViewerTest, ClosingEscDoesNotSelectKoniec) {
  OpenViewer();
  Hold({keyEsc});
  RunMenuPass(menu);
  EXPECT_EQ(menu.menuState, 0);
  RunMenuPass(menu);
  EXPECT_EQ(menu.selectedItem, 5);
}

// An empty hint in the table means there is no difficulty on that side; its half of the bottom row
// must then have no pixel in the hint colour.
TEST_F(HighScoreViewerTest, HintsNameTheNeighbours) {
  const struct {
    std::int16_t difficulty;
    const char* name;
    const char* left;
    const char* right;
  } cases[] = {{1, "LAHKA", "", "NORMALNA->"},
               {2, "NORMALNA", "<-LAHKA", "TAZKA->"},
               {3, "TAZKA", "<-NORMALNA", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    SetUp();
    settings.difficulty = c.difficulty;
    OpenViewer();
    EXPECT_TRUE(ShowsText(20, cy - 70, leftText, "HIGHSCORE", 15));
    EXPECT_TRUE(ShowsText(220, cy - 80, rightText, "obtiaznost:", 7));
    EXPECT_TRUE(ShowsText(220, cy - 70, rightText, c.name, 2));
    if (*c.left != '\0') {
      EXPECT_TRUE(ShowsText(20, cy + 90, leftText, c.left, 2));
    } else {
      EXPECT_FALSE(AnyPixelIn(11, cy + 85, 110, cy + 95, 2));
    }
    if (*c.right != '\0') {
      EXPECT_TRUE(ShowsText(220, cy + 90, rightText, c.right, 2));
    } else {
      EXPECT_FALSE(AnyPixelIn(120, cy + 85, 229, cy + 95, 2));
    }
  }
}

// Checks the picture before the next pass redraws it. Colour 0 on every pixel of the old name
// means it was erased, and colours 14 and 2 must be gone from the rows and hints.
TEST_F(HighScoreViewerTest, StepClearsTheOldNameAndTheRows) {
  OpenViewer();
  PassWith({keyRight});
  EXPECT_TRUE(ShowsText(220, cy - 70, rightText, "NORMALNA", 0));
  EXPECT_FALSE(AnyPixelIn(11, cy - 50, 229, cy + 99, 14));
  EXPECT_FALSE(AnyPixelIn(11, cy - 50, 229, cy + 99, 2));
}

// The first index is the difficulty, the second the place in the table. Ten places sit 10 px
// apart, from cy - 40 to cy + 50. The difficulty is not set here, so the viewer opens on 2.
TEST_F(HighScoreViewerTest, ShowsNamesByTheirLengthAndScoresRightAligned) {
  HighScoreEntry& first = highScores.entries[2][1];
  // All ten bytes are filled but the length is 3, so letters after ABC must not be drawn.
  std::memcpy(first.name.data(), "ABCDEFGHIJ", 10);
  first.nameLength = 3;
  first.SetScore(1234);
  HighScoreEntry& tenth = highScores.entries[2][10];
  std::memcpy(tenth.name.data(), "ZUZANA____", 10);
  tenth.nameLength = 10;
  tenth.SetScore(7);
  OpenViewer();
  EXPECT_TRUE(ShowsText(20, cy - 40, leftText, "ABC", 14));
  EXPECT_FALSE(ShowsText(20, cy - 40, leftText, "ABCD", 14));
  EXPECT_TRUE(ShowsText(200, cy - 40, rightText, "1234", 14));
  EXPECT_TRUE(ShowsText(20, cy + 50, leftText, "ZUZANA____", 14));
  EXPECT_TRUE(ShowsText(200, cy + 50, rightText, "7", 14));
}

// The new name and score are shorter than the old ones on purpose: drawing them without clearing
// the row would leave old letters and digits beside them.
TEST_F(HighScoreViewerTest, TableStoredByAnotherCopyReplacesTheRowsShown) {
  highScores.entries[2][1].SetName("LONGNAME12");
  highScores.entries[2][1].SetScore(4321);
  TableLoaded();
  OpenViewer();
  // Makes sure the long name was on the screen, or its absence later would prove nothing.
  ASSERT_TRUE(ShowsText(20, cy - 40, leftText, "LONGNAME12", 14));
  HighScoreTable theirs = highScores;
  theirs.entries[2][1].SetName("AB");
  theirs.entries[2][1].SetScore(7);
  FollowStoredTable(theirs);
  RunMenuPass(menu);
  EXPECT_TRUE(ShowsText(20, cy - 40, leftText, "AB", 14));
  EXPECT_TRUE(ShowsText(200, cy - 40, rightText, "7", 14));
  // Nothing is left of the longer name and score.
  EXPECT_FALSE(AnyPixelIn(37, cy - 44, 100, cy - 36, 14));
  // Scores end at x 200, so the leading digits of 4321 would show in this box while the single 7
  // lies to its right.
  EXPECT_FALSE(AnyPixelIn(120, cy - 44, 190, cy - 36, 14));
  EXPECT_TRUE(ShowsText(220, cy + 90, rightText, "TAZKA->", 2));
}

}  // namespace
