// The help pager inside the menu panel: two pages, Down and Up turn them, Esc leaves.
#include "frontend/help_pager.h"

#include "core/numbers.h"
#include "core/screen_texts.h"
#include "frontend/menu_panel.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"

namespace {

// Shows the help text a page at a time in the menu panel: each pass draws the page at helpStart
// first and then reads the keys, so a turned page appears on the next pass.
void DrawHelpPage(const MenuVariables& menu) {
  const int cy = PanelCentreY();
  const int start = menu.helpStart;
  graph.SetTextJustify(leftText, middleText);
  graph.SetColor(15);
  const ScreenTexts& texts = Texts();
  graph.OutTextXY(20, cy - 90,
                  std::string(texts.helpTitle) + IntToText(start) + "/" + IntToText(helpLineCount));
  graph.SetColor(2);
  graph.OutTextXY(90, cy + 90, texts.helpExit);
  for (int i = 0; i < helpPageLines; ++i) {
    // A page from 16 has 14 lines; i = 14 would index entry 30, past the table's last, 29.
    if (start + i <= helpLineCount) {
      graph.OutTextXY(20, cy - 70 + 8 * i, texts.helpLines[start + i]);
    }
  }
  graph.SetColor(7);
  if (start > 1) graph.OutTextXY(20, cy + 90, texts.helpUp);
  if (start + helpPageLines < helpLineCount) graph.OutTextXY(190, cy + 90, texts.helpDown);
}

bool CanTurnDown(const MenuVariables& menu) {
  return menu.helpStart + helpPageLines <= helpLineCount;
}
bool CanTurnUp(const MenuVariables& menu) {
  return menu.helpStart - helpPageLines > 0;
}

}  // namespace

void RunHelpPager(MenuVariables& menu) {
  DrawHelpPage(menu);
  // The page bounds alone stop the arrows: the pager has no latch for them.
  if ((KeyHeld(keyDown) && CanTurnDown(menu)) || (KeyHeld(keyUp) && CanTurnUp(menu))) {
    ClearPanelInside();
  }
  if (KeyHeld(keyDown) && CanTurnDown(menu)) menu.helpStart += helpPageLines;
  // Both arrows held at 1 go to 16 and back to 1 in one pass.
  if (KeyHeld(keyUp) && CanTurnUp(menu)) menu.helpStart -= helpPageLines;
  // An Esc already latched is ignored; leaving sets the latch, so this press counts as used.
  if (KeyHeld(keyEsc) && !menu.menuLatch) {
    menu.menuState = mainListScreen;
    menu.menuLatch = true;
    ClearPanelInside();
  }
}
