// A fatal error in SDL's message box, for a player with no terminal.
#pragma once

#include <string>

// Shows the text and waits for the player to close the box; with no display
// to show it on, returns at once.
void ShowMessageBox(const std::string& text);
