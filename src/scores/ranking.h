// A finished game's score offered to the table of the current difficulty.
#pragma once

#include <cstdint>

void RecordFinalScore(std::int16_t finalScore);
