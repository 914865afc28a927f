// The menu's main list: its eight items and the keys that act on them.
#include "frontend/main_list.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "core/screen_texts.h"
#include "core/settings.h"
#include "frontend/menu_panel.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"

namespace {

// The list's items are the texts' items.
static_assert(quitItem + 1 == menuItemCount);

// Offsets from the panel's centre row.
constexpr std::array<int, menuItemCount> itemRowOffsets{-55, -40, -30, -20, -10, 0, 10, 25};

// Drawn again in the background colour before its value changes.
void EraseItem(const MenuVariables& menu, std::uint8_t item) {
  graph.SetTextJustify(leftText, middleText);
  graph.SetColor(0);
  graph.OutTextXY(20, MenuItemRow(item), MenuItemText(menu, item));
}

void PlayWithChoices(MenuVariables& menu) {
  settings.colouredFish = menu.chosenColouredFish;
  settings.hideBehindObstacles = menu.chosenHideBehindObstacles;
  menu.rebuildBackground = true;
  menu.playGame();
}

void SwitchToScreen(MenuVariables& menu, MenuScreen screen) {
  menu.menuState = screen;
  ClearPanel();
}

// Enter and Right step a setting up (the speed faster), Left steps it down.
void StepSetting(MenuVariables& menu, std::uint8_t item, int step) {
  EraseItem(menu, item);
  switch (item) {
    case difficultyItem: {
      const int next = settings.difficulty + step;
      settings.difficulty = next > difficultyCount ? 1 : (next < 1 ? difficultyCount : next);
      break;
    }
    case visibleItem:
      menu.chosenHideBehindObstacles = !menu.chosenHideBehindObstacles;
      break;
    case colouredItem:
      menu.chosenColouredFish = !menu.chosenColouredFish;
      break;
    default:
      settings.frameDelayMs = std::clamp(settings.frameDelayMs - 5 * step, 0, 50);
      break;
  }
}

void ActOnEnterOrRight(MenuVariables& menu) {
  switch (menu.selectedItem) {
    case newGameItem:
      // Only Enter starts a game here; Right held with it stops it.
      if (!KeyHeld(keyRight)) PlayWithChoices(menu);
      break;
    case difficultyItem:
    case visibleItem:
    case colouredItem:
    case speedItem:
      StepSetting(menu, menu.selectedItem, 1);
      break;
    case highScoreItem:
      menu.shownDifficulty = settings.difficulty;
      SwitchToScreen(menu, highScoreScreen);
      break;
    case helpItem:
      menu.helpStart = 1;
      SwitchToScreen(menu, helpScreen);
      break;
    default:
      break;
  }
}

void ActOnLeft(MenuVariables& menu) {
  switch (menu.selectedItem) {
    case newGameItem:
      PlayWithChoices(menu);
      break;
    case difficultyItem:
    case visibleItem:
    case colouredItem:
    case speedItem:
      StepSetting(menu, menu.selectedItem, -1);
      break;
    default:
      break;
  }
}

}  // namespace

std::int16_t GameSpeedPercent(std::int16_t frameDelayMs) {
  return Round((50 - frameDelayMs) / 50.0 * 100);
}

std::string MenuItemText(const MenuVariables& menu, std::uint8_t item) {
  const ScreenTexts& texts = Texts();
  std::string text(texts.menuItems[item]);
  switch (item) {
    case difficultyItem:
      return text += texts.difficultyNames[settings.difficulty];
    case visibleItem:
      // The item asks whether fish stay visible, the opposite of hiding them.
      return text += texts.yesNoTexts[!menu.chosenHideBehindObstacles];
    case colouredItem:
      return text += texts.yesNoTexts[menu.chosenColouredFish];
    case speedItem:
      return text + IntToText(GameSpeedPercent(settings.frameDelayMs)) + "%";
    default:
      return text;
  }
}

std::int16_t MenuItemRow(std::uint8_t item) {
  return PanelCentreY() + itemRowOffsets[item];
}

void DrawMainList(const MenuVariables& menu) {
  graph.SetTextJustify(leftText, middleText);
  graph.SetColor(15);
  graph.OutTextXY(20, PanelCentreY() - 70, Texts().menuTitle);
  for (std::uint8_t item = 0; item <= quitItem; ++item) {
    graph.SetColor(item == menu.selectedItem ? 6 : 14);
    graph.OutTextXY(20, MenuItemRow(item), MenuItemText(menu, item));
  }
}

void HandleMainListKeys(MenuVariables& menu) {
  // The selection moves once per pass while an arrow is held.
  if (KeyHeld(keyDown) && menu.selectedItem < quitItem) ++menu.selectedItem;
  if (KeyHeld(keyUp) && menu.selectedItem > 0) --menu.selectedItem;
  if ((KeyHeld(keyEnter) || KeyHeld(keyRight)) && !menu.menuLatch) {
    // Enter on KONIEC leaves the latch clear so the pass can end the menu.
    if (menu.selectedItem != quitItem) menu.menuLatch = true;
    ActOnEnterOrRight(menu);
  }
  if (KeyHeld(keyLeft) && !menu.menuLatch) {
    menu.menuLatch = true;
    ActOnLeft(menu);
  }
  if (KeyHeld(keyEsc) && !menu.menuLatch && menu.menuState == mainListScreen) {
    menu.selectedItem = quitItem;
  }
}
