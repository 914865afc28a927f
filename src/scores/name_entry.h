// The name dialog over the game's last screen.
#pragma once

#include <string>

// Draws the dialog and returns the name typed, at most longestName characters.
std::string EnterName();
