// The score taken first, its name put in as it is typed.
#include "scores/score_entry.h"

#include "machine/backend.h"
#include "machine/stored_files.h"
#include "scores/name_entry.h"
#include "scores/table_merge.h"

// Members initialise in declaration order, so displaced is copied before TakeNewEntry shifts the
// ranks; read afterwards, that rank would already hold the new record.
EntryUnderWay::EntryUnderWay(int difficultyTaken, std::int16_t scoreTaken)
    : difficulty(difficultyTaken),
      score(scoreTaken),
      rank(RankFor(highScores, difficulty, score)),
      displaced(highScores.entries[difficulty][rank]),
      current(TakeNewEntry(difficulty, StoredName(""), score)) {}

void EntryUnderWay::NameTyped(std::string_view typed) {
  HighScoreEntry renamed = displaced;
  renamed.SetName(StoredName(typed));
  renamed.SetScore(score);
  // An unchanged record stops here; once stored, it would otherwise queue a waiting entry that
  // replaces itself.
  if (renamed == current) return;
  RenameNewEntry(difficulty, current, renamed);
  current = renamed;
}

void EntryUnderWay::NameEntered(std::string_view typed) {
  NameTyped(typed);
  ActiveStoredFiles().ScoreTaken();
}
