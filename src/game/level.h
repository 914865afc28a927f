// One game's levels: the start, the deal of each level, the frame and the
// delivery of pearls into the boat.
#pragma once

#include <cstdint>

#include "world/bodies.h"

// Level 1, two lives, score 0, the no-pearl entry and the surface line.
void StartGame();
// Clears the screen and deals the boat, diver, pearls, fish and obstacles.
void DealLevel();
// One frame's moves and drawing, up to the status values; no delay, no pause.
void RunFrame();
// True when the pearl is in the air strictly inside the window above the boat.
bool OverBoat(const Pearl& pearl);
// Counts pearl i into the boat: score, new fish, removal, end of the level.
void DeliverPearl(std::uint8_t i);
// After the frame loop: the lost life or the next level, and its box.
void EndFrameLoop();
