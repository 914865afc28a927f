// The start of a game and the deal of each level.
#pragma once

// Level 1, two lives, score 0, the no-pearl entry and the surface line.
void SetUpNewGame();
// Clears the screen and deals the boat, diver, pearls, fish and obstacles.
void DealLevel();
