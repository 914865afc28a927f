// The main menu over its live background of fish.
#pragma once

void MainMenu();
