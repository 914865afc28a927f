// A finished game's score offered to the table of the current difficulty.
#include "scores/ranking.h"

#include "core/settings.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "scores/highscores.h"
#include "scores/name_entry.h"

void RecordFinalScore(std::int16_t finalScore) {
  // The Enter that closed the last box must not reach the name entry.
  while (KeyHeld(keyEnter)) WaitPass();
  auto& ranks = highScores.entries[settings.difficulty];
  // An equal score goes above the older one.
  int rank = 1;
  while (rank <= rankCount && ranks[rank].Score() > finalScore) ++rank;
  if (rank <= rankCount) {
    for (int j = rankCount; j > rank; --j) ranks[j] = ranks[j - 1];
    const std::string name = EnterName();
    ranks[rank].SetName(name);
    ranks[rank].SetScore(finalScore);
  }
  // The Esc that quit the game must not reach the menu.
  while (KeyHeld(keyEsc)) WaitPass();
}
