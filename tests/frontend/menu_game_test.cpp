// Starting a game from the menu: the choices copied back, the latch, the rebuild.
#include "core/settings.h"
#include "menu_fixture.h"
#include "world/bodies.h"

namespace {

class MenuGameTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    menu.playGame = RecordingGame;
    RunMenuPass(menu);  // the first background
  }

  // Stands in for the game: notes what it was given and leaves the world as a
  // game would, with its own waterline and display options.
  static void RecordingGame() {
    ++gamesPlayed;
    seenHide = settings.hideBehindObstacles;
    seenColoured = settings.colouredFish;
    world.waterline = 100;
  }

  static inline bool seenHide = false;
  static inline bool seenColoured = false;
};

TEST_F(MenuGameTest, GameGetsTheChosenOptionsAndTheMenuForcesThemOffAgain) {
  const struct {
    bool hide;
    bool coloured;
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const auto& c : cases) {
    menu.chosenHideBehindObstacles = c.hide;
    menu.chosenColouredFish = c.coloured;
    menu.selectedItem = 0;
    PassWith({keyEnter});
    EXPECT_EQ(seenHide, c.hide);
    EXPECT_EQ(seenColoured, c.coloured);
    EXPECT_TRUE(menu.rebuildBackground);
    RunMenuPass(menu);
    EXPECT_FALSE(menu.rebuildBackground);
    EXPECT_FALSE(settings.hideBehindObstacles);
    EXPECT_FALSE(settings.colouredFish);
    EXPECT_EQ(world.waterline, 0);
    EXPECT_EQ(menu.chosenHideBehindObstacles, c.hide);
    EXPECT_EQ(menu.chosenColouredFish, c.coloured);
  }
  EXPECT_EQ(gamesPlayed, 4);
}

TEST_F(MenuGameTest, KeyStillHeldAfterTheGameDoesNothing) {
  const std::uint16_t keys[] = {keyEnter, keyLeft};
  for (const std::uint16_t key : keys) {
    gamesPlayed = 0;
    menu.selectedItem = 0;
    Hold({key});
    RunMenuPass(menu);
    EXPECT_TRUE(menu.menuLatch);
    for (int pass = 0; pass < 3; ++pass) RunMenuPass(menu);
    EXPECT_EQ(gamesPlayed, 1);
    Release({key});
    RunMenuPass(menu);
    EXPECT_FALSE(menu.menuLatch);
  }
}

TEST_F(MenuGameTest, SelectionKeptAcrossTheGame) {
  menu.selectedItem = 0;
  PassWith({keyLeft});
  RunMenuPass(menu);
  EXPECT_EQ(menu.selectedItem, 0);
  EXPECT_EQ(menu.menuState, 0);
}

}  // namespace
