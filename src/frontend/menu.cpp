// The main menu over its live background of fish.
#include "frontend/menu.h"

#include "core/settings.h"
#include "frontend/background.h"
#include "frontend/help_pager.h"
#include "frontend/highscore_viewer.h"
#include "frontend/main_list.h"
#include "frontend/menu_panel.h"
#include "machine/console.h"
#include "machine/keyboard.h"
#include "world/bodies.h"

namespace {

// The four keys that act once per press. Up and Down are left out because a held arrow moves the
// selection on every pass.
bool AnyActionKeyHeld() {
  return KeyHeld(keyLeft) || KeyHeld(keyEnter) || KeyHeld(keyRight) || KeyHeld(keyEsc);
}

void RunShownScreen(MenuVariables& menu) {
  switch (menu.menuState) {
    case highScoreScreen:
      RunHighScoreViewer(menu);
      break;
    case helpScreen:
      RunHelpPager(menu);
      break;
    case mainListScreen:
      DrawMainList(menu);
      HandleMainListKeys(menu);
      break;
  }
}

}  // namespace

MenuVariables EnterMainMenu() {
  MenuVariables menu;
  menu.selectedItem = 0;
  // Copied before the first pass rebuilds the background, which forces both settings off;
  // PlayWithChoices writes them back when a game starts.
  menu.chosenHideBehindObstacles = settings.hideBehindObstacles;
  menu.chosenColouredFish = settings.colouredFish;
  menu.rebuildBackground = true;
  menu.menuLatch = false;
  return menu;
}

void RunMenuPass(MenuVariables& menu) {
  if (menu.rebuildBackground) {
    RebuildBackground(menu);
    menu.rebuildBackground = false;
  }
  SwimAllFish();
  DrawPanelFrame();
  // Must run before the shown screen reads its keys: a key still down from an earlier action finds
  // the latch set and does nothing until all four are up.
  if (!AnyActionKeyHeld()) menu.menuLatch = false;
  RunShownScreen(menu);
  Delay(20);
}

bool MenuShouldExit(const MenuVariables& menu) {
  // An Enter held since another item's action keeps the latch set, so moving down to the last item
  // with it does not end the menu.
  return menu.menuState == mainListScreen && menu.selectedItem == quitItem && KeyHeld(keyEnter) &&
         !menu.menuLatch;
}

void MainMenu() {
  MenuVariables menu = EnterMainMenu();
  do {
    RunMenuPass(menu);
  } while (!MenuShouldExit(menu));
}
