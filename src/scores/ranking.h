// A finished game's score offered to the table of the current difficulty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scores/score_entry.h"

// The score placed in the table when it ranks there (nothing when it does
// not): from here on, however the program ends, a quit, the page hidden or
// the display lost saves it with the name typed so far.
std::optional<EntryUnderWay> PlaceFinalScore(std::int16_t finalScore);

// Where a final score went in and the name it is stored under; rank 0 and
// no name when it took none.
struct FinalRank {
  int rank = 0;
  std::string name;
};

// The placed score's name asked for, once the Enter that closed the last box
// is let go.
FinalRank RecordFinalScore(std::optional<EntryUnderWay> entry);
