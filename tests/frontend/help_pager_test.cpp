// The help pager: the text, its two pages and the way out.
#include "core/screen_texts.h"
#include "menu_fixture.h"

namespace {

TEST(HelpText, LinesHaveTheirLengths) {
  const std::size_t lengths[helpLineCount + 1] = {0,  25, 25, 25, 19, 19, 23, 22, 26, 26,
                                                  24, 25, 25, 25, 23, 26, 21, 25, 9,  24,
                                                  19, 21, 24, 23, 23, 0,  25, 11, 0,  25};
  for (int line = 1; line <= helpLineCount; ++line) {
    EXPECT_EQ(Texts().helpLines[line].size(), lengths[line]) << line;
  }
  EXPECT_EQ(Texts().helpLines[5].back(), ' ');
  EXPECT_EQ(Texts().helpLines[11].substr(23), "  ");
}

class HelpPagerTest : public MenuTest {
 protected:
  // The pager opened from the main list, its opening Enter let go.
  void OpenPager() {
    RunMenuPass(menu);
    // The selection is set directly instead of by cursor keys; Enter on item 6 then opens the
    // pager, which is menu state 2.
    menu.selectedItem = 6;
    PassWith({keyEnter});
    RunMenuPass(menu);
    ASSERT_EQ(menu.menuState, 2);
  }
};

// The 29 lines make two pages, starting at 1 and 16, and a key that would go past either end
// changes nothing. With Down and Up held together from 1 the page ends at 1, as when Down goes
// first: 1 to 16 and back. Esc leaves the state but not the start line.
TEST_F(HelpPagerTest, PagesTurnWithinTheBounds) {
  const struct {
    std::uint8_t start;
    std::vector<std::uint16_t> keys;
    std::uint8_t wantStart;
    std::uint8_t wantState;
  } cases[] = {{1, {keyDown}, 16, 2},       {16, {keyDown}, 16, 2}, {16, {keyUp}, 1, 2},
               {1, {keyUp}, 1, 2},          {1, {keyEnter}, 1, 2},  {16, {keyLeft}, 16, 2},
               {1, {keyDown, keyUp}, 1, 2}, {16, {keyEsc}, 16, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.start} << " keys " << c.keys.size());
    // Each case needs a fresh program, as the last one may have left the pager or turned its page.
    SetUp();
    OpenPager();
    menu.helpStart = c.start;
    PassWith(c.keys);
    EXPECT_EQ(menu.helpStart, c.wantStart);
    EXPECT_EQ(menu.menuState, c.wantState);
  }
}

TEST_F(HelpPagerTest, EscLeavesWithTheLatchSetAndTheSelectionKept) {
  OpenPager();
  // Hold, not PassWith: Esc stays down through the second pass, where the main list sees the same
  // press and must not move the selection from 6.
  Hold({keyEsc});
  RunMenuPass(menu);
  EXPECT_EQ(menu.menuState, 0);
  EXPECT_TRUE(menu.menuLatch);
  RunMenuPass(menu);
  EXPECT_EQ(menu.selectedItem, 6);
}

TEST_F(HelpPagerTest, PagesShowTheirLinesAndHints) {
  OpenPager();
  EXPECT_TRUE(ShowsText(20, cy - 90, leftText, "NAVOD 1/29", 15));
  EXPECT_TRUE(ShowsText(90, cy + 90, leftText, "ESC-EXIT", 2));
  EXPECT_TRUE(ShowsText(20, cy - 70, leftText, Texts().helpLines[1], 2));
  EXPECT_TRUE(ShowsText(20, cy - 70 + 8 * 14, leftText, Texts().helpLines[15], 2));
  EXPECT_TRUE(ShowsText(190, cy + 90, leftText, "dole", 7));
  EXPECT_FALSE(AnyPixelIn(11, cy + 85, 60, cy + 95, 7));
  PassWith({keyDown});
  // The pass that turns the page leaves the panel cleared, so the new lines show only after one
  // more pass.
  RunMenuPass(menu);
  EXPECT_TRUE(ShowsText(20, cy - 90, leftText, "NAVOD 16/29", 15));
  EXPECT_TRUE(ShowsText(20, cy - 70, leftText, Texts().helpLines[16], 2));
  EXPECT_TRUE(ShowsText(20, cy - 70 + 8 * 13, leftText, Texts().helpLines[29], 2));
  EXPECT_TRUE(ShowsText(20, cy + 90, leftText, "hore", 7));
  EXPECT_FALSE(AnyPixelIn(180, cy + 85, 229, cy + 95, 7));
  // Lines 25 and 28 are empty and leave their rows blank.
  EXPECT_FALSE(AnyPixelIn(11, cy - 70 + 8 * 9 - 3, 229, cy - 70 + 8 * 9 + 3, 2));
  EXPECT_FALSE(AnyPixelIn(11, cy - 70 + 8 * 12 - 3, 229, cy - 70 + 8 * 12 + 3, 2));
}

// Colour 2 is that of the help lines, so its absence inside the frame means a cleared panel. At
// either bound the key turns nothing, and the text already drawn must still be there after the
// pass.
TEST_F(HelpPagerTest, PanelClearedOnlyWhenThePageTurns) {
  const struct {
    std::uint8_t start;
    std::uint16_t key;
    bool wantCleared;
  } cases[] = {{1, keyDown, true}, {16, keyUp, true}, {16, keyDown, false}, {1, keyUp, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.start} << " key " << c.key);
    SetUp();
    OpenPager();
    menu.helpStart = c.start;
    PassWith({c.key});
    EXPECT_EQ(AnyPixelIn(11, cy - 99, 229, cy + 99, 2), !c.wantCleared);
  }
}

}  // namespace
