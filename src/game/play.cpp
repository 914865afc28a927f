// Placeholder: the game loop is being written.
#include "game/play.h"

GameState game;

void PlayGame() {}
