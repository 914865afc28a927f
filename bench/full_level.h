// A level at full load on the headless screen, for the frame benchmarks.
#pragma once

// Opens the headless screen, starts a game and deals a level with 20 pearls,
// 30 fish and 100 obstacles, the diver swimming right and down.
void DealFullLevel();
