// One whole game, from the first level to the last life.
#pragma once

#include <cstdint>

// The state of the game being played. Lives are the diver's own field.
struct GameState {
  std::int16_t level = 0;
  std::int16_t score = 0;
  bool levelDone = false;
  bool quitGame = false;
  bool playing = false;  // inside PlayGame
};

extern GameState game;

void PlayGame();
// After the frame loop: the lost life or the next level, and its box.
void EndFrameLoop();
