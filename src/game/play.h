// One whole game, from the first level to the last life.
#pragma once

#include <cstdint>
#include <optional>

#include "scores/score_entry.h"

// The state of the game being played. Lives are the diver's own field.
struct GameState {
  std::int16_t level = 0;
  std::int16_t score = 0;
  bool levelDone = false;
  bool quitGame = false;
  bool playing = false;  // inside PlayGame
  // The final score, once placed in the table: before the game-over box,
  // so that no way out of the box loses it.
  bool scorePlaced = false;
  std::optional<EntryUnderWay> finalEntry;  // placed, when it ranks
};

// Global: the game under way, or the last one.
extern GameState game;

void PlayGame();
// After the frame loop: the lost life or the next level, and its box.
void EndFrameLoop();
