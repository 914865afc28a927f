// The attract background behind the menu: obstacles and white fish.
#pragma once

#include "frontend/menu_variables.h"

// Clears the screen and deals the diver, 40 obstacles and 30 fish afresh.
void RebuildBackground(MenuVariables& menu);
