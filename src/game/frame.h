// One frame of a level, and the delivery of a pearl into the boat.
#pragma once

#include <cstdint>

#include "world/bodies.h"

// One frame's moves and drawing, up to the status values; no delay, no pause.
void RunFrame();
// True when the pearl is in the air strictly inside the window above the boat.
bool OverBoat(const Pearl& pearl);
// Counts pearl i into the boat: score, new fish, removal, end of the level.
void DeliverPearl(std::uint8_t i);
