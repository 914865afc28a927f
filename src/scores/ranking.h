// A finished game's score offered to the table, and the name dialog.
#pragma once

#include <cstdint>
#include <string>

void RecordFinalScore(std::int16_t finalScore);
std::string EnterName();
