// A finished game's score offered to the table of the current difficulty.
#include "scores/ranking.h"

#include "core/settings.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "scores/highscores.h"
#include "scores/name_entry.h"
#include "scores/table_merge.h"

void RecordFinalScore(std::int16_t finalScore) {
  // The Enter that closed the last box must not reach the name entry.
  while (KeyHeld(keyEnter)) WaitPass();
  // The table changes only once the name is given: until then a save, or
  // another copy's table arriving, finds it whole.
  if (RankFor(highScores, settings.difficulty, finalScore) <= rankCount) {
    const std::string name = EnterName();
    TakeNewEntry(settings.difficulty, name, finalScore);
  }
  // The Esc that quit the game must not reach the menu.
  while (KeyHeld(keyEsc)) WaitPass();
}
