// A final score taken into the table before its name is asked for, so that
// no way out of the end of a game loses it: the table changes once, when the
// score is taken, and the record's name then follows what is typed, from
// the empty-name rule's "Mr. Bezmen" to the name entered.
#pragma once

#include <cstdint>
#include <string_view>

#include "scores/highscores.h"

class EntryUnderWay {
 public:
  // The score in at its rank of the difficulty, which it must reach.
  EntryUnderWay(int difficulty, std::int16_t score);

  // The name as typed so far.
  void NameTyped(std::string_view typed);
  // The name is in; the backend hears of it as of a score taken.
  void NameEntered(std::string_view typed);

  int Rank() const { return rank; }
  // The name as the record holds it now.
  std::string_view NameStored() const { return current.Name(); }

 private:
  int difficulty;
  std::int16_t score;
  int rank;  // where it went in, among the difficulty's ranks
  // The record it displaced: each name is written over its name bytes.
  HighScoreEntry displaced;
  HighScoreEntry current;  // as the table holds it now
};
