// The menu's main list: its eight items and the keys that act on them.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/menu_variables.h"

// The items top to bottom; KONIEC is the last.
enum MenuItem : std::uint8_t {
  newGameItem,
  difficultyItem,
  visibleItem,
  colouredItem,
  speedItem,
  highScoreItem,
  helpItem,
  quitItem,
};

// The game speed shown for a frame delay, in percent.
std::int16_t GameSpeedPercent(std::int16_t frameDelayMs);
// The whole text of an item as the list shows it.
std::string MenuItemText(const MenuVariables& menu, std::uint8_t item);
// Screen row of an item's text.
std::int16_t MenuItemRow(std::uint8_t item);

void DrawMainList(const MenuVariables& menu);
void HandleMainListKeys(MenuVariables& menu);
