// The high-score viewer inside the menu panel.
#pragma once

#include "frontend/menu_variables.h"

// Draws the shown difficulty's table and handles its keys, once per menu pass.
void RunHighScoreViewer(MenuVariables& menu);
