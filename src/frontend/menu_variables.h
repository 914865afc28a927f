// The main menu's own state, alive while the menu runs.
#pragma once

#include <cstdint>

#include "game/play.h"

// The screen shown inside the menu panel.
enum MenuScreen : std::uint8_t { mainListScreen, highScoreScreen, helpScreen };

struct MenuVariables {
  MenuScreen menuState = mainListScreen;
  std::uint8_t selectedItem = 0;           // 0..7, kept across games
  bool menuLatch = false;                  // an action fired; cleared when its keys are all up
  bool rebuildBackground = true;           // rebuild the fish and obstacles at the next pass
  bool chosenHideBehindObstacles = false;  // the player's choices, kept while the
  bool chosenColouredFish = false;         // background forces both off
  std::uint8_t shownDifficulty = 1;        // table shown by the high-score viewer
  std::uint8_t helpStart = 1;              // first help line shown: 1 or 16
  void (*playGame)() = PlayGame;           // what starting a game runs
};
