// The main menu over its live background of fish.
#pragma once

#include "frontend/menu_variables.h"

void MainMenu();

// The state the menu starts with, taking the player's display choices from
// the settings.
MenuVariables EnterMainMenu();
// One pass: the background, the panel, the shown screen and its keys, the wait.
void RunMenuPass(MenuVariables& menu);
// Enter on KONIEC, tested after the pass's wait.
bool MenuShouldExit(const MenuVariables& menu);
