// Placeholder: the main menu is being written.
#include "frontend/menu.h"

void MainMenu() {}
