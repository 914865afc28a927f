// The help pager inside the menu panel.
#pragma once

#include "frontend/menu_variables.h"

// Draws the shown page and handles its keys, once per menu pass.
void RunHelpPager(MenuVariables& menu);
