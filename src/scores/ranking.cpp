// A finished game's score offered to the table of the current difficulty.
#include "scores/ranking.h"

#include <optional>

#include "core/settings.h"
#include "machine/console.h"
#include "machine/keyboard.h"
#include "scores/highscores.h"
#include "scores/name_entry.h"
#include "scores/table_merge.h"

std::optional<EntryUnderWay> PlaceFinalScore(std::int16_t finalScore) {
  if (RankFor(highScores, settings.difficulty, finalScore) > rankCount) return std::nullopt;
  return EntryUnderWay(settings.difficulty, finalScore);
}

FinalRank RecordFinalScore(std::optional<EntryUnderWay> entry) {
  // The Enter that closed the last box must not reach the name entry.
  while (KeyHeld(keyEnter)) WaitPass();
  FinalRank taken;
  if (entry) {
    const std::string name =
        EnterName([&entry](std::string_view typed) { entry->NameTyped(typed); });
    entry->NameEntered(name);
    taken = {entry->Rank(), std::string(entry->NameStored())};
  }
  // The Esc that quit the game must not reach the menu.
  while (KeyHeld(keyEsc)) WaitPass();
  return taken;
}
