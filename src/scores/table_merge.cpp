// The ranking rule, and this copy's new names put into a table stored by another.
#include "scores/table_merge.h"

#include <algorithm>

#include "machine/backend.h"
#include "machine/stored_files.h"

// Ranks scores and keeps highScores in step with a stored table that other copies may change. New
// entries go into highScores and are queued in tableMerge. Before a save FollowStoredTable replays
// that queue over a changed stored table, and TableWritten empties it once the storage holds the
// result.
TableMerge tableMerge;

int RankFor(const HighScoreTable& table, int difficulty, std::int16_t score) {
  const auto& ranks = table.entries[difficulty];
  int rank = 1;
  while (rank <= rankCount && ranks[rank].Score() > score) ++rank;
  return rank;
}

void PlaceEntry(HighScoreTable& table, const NewEntry& placed) {
  auto& held = table.entries[placed.difficulty];
  if (placed.replaces) {
    // The search starts past the unused index 0, whose blank record must not match.
    const auto found = std::find(held.begin() + 1, held.end(), *placed.replaces);
    if (found != held.end()) {
      *found = placed.entry;
      return;
    }
  }
  const int rank = RankFor(table, placed.difficulty, placed.entry.Score());
  if (rank > rankCount) return;
  auto& ranks = table.entries[placed.difficulty];
  // From the bottom up, so no record is overwritten before it is copied: for rank 9, only 9 moves,
  // to 10.
  for (int j = rankCount; j > rank; --j) ranks[j] = ranks[j - 1];
  ranks[rank] = placed.entry;
}

HighScoreEntry TakeNewEntry(int difficulty, std::string_view name, std::int16_t score) {
  const int rank = RankFor(highScores, difficulty, score);
  if (rank > rankCount) return {};
  NewEntry taken{difficulty, highScores.entries[difficulty][rank], std::nullopt};
  taken.entry.SetName(name);
  taken.entry.SetScore(score);
  PlaceEntry(highScores, taken);
  tableMerge.newEntries.push_back(taken);
  ActiveStoredFiles().ScoreTaken();
  return taken.entry;
}

void RenameNewEntry(int difficulty, const HighScoreEntry& from, const HighScoreEntry& to) {
  auto& held = highScores.entries[difficulty];
  const auto found = std::find(held.begin() + 1, held.end(), from);
  if (found != held.end()) *found = to;
  // Still waiting to be stored: the entry itself changes. Stored already (or
  // replaced by another copy's table): the new record replaces the old one.
  auto& waiting = tableMerge.newEntries;
  const auto same = [difficulty, &from](const NewEntry& placed) {
    return placed.difficulty == difficulty && placed.entry == from;
  };
  // Newest first, in line with the search above: of two identical records the later one taken
  // stands higher.
  const auto pending = std::find_if(waiting.rbegin(), waiting.rend(), same);
  if (pending != waiting.rend()) {
    pending->entry = to;
  } else {
    waiting.push_back({difficulty, to, from});
  }
}

void FollowStoredTable(const HighScoreTable& stored) {
  // An empty lastStored equals no table, so the first stored one is followed.
  if (tableMerge.lastStored == stored) return;
  HighScoreTable merged = stored;
  for (const NewEntry& placed : tableMerge.newEntries) PlaceEntry(merged, placed);
  highScores = merged;
  // The stored table, not the merged one: the queue still waits, and an unchanged file is not
  // merged again.
  tableMerge.lastStored = stored;
  tableMerge.followed = true;
}

int TakeInTable(const HighScoreTable& brought) {
  int taken = 0;
  for (int difficulty = 1; difficulty <= difficultyCount; ++difficulty) {
    // A record held here already is not taken again, as often as it is held.
    std::vector<HighScoreEntry> held(highScores.entries[difficulty].begin() + 1,
                                     highScores.entries[difficulty].end());
    std::vector<HighScoreEntry> fresh;
    for (int rank = 1; rank <= rankCount; ++rank) {
      const HighScoreEntry& entry = brought.entries[difficulty][rank];
      // Nobody's score: it would come back above the names that pushed it out.
      if (entry.Name() == fillerName && entry.Score() == 0) continue;
      const auto same = std::find(held.begin(), held.end(), entry);
      if (same != held.end()) {
        held.erase(same);
      } else {
        fresh.push_back(entry);
      }
    }
    // From the lowest up: an equal score goes above, so the brought table's
    // own order of equal scores stays.
    for (auto entry = fresh.rbegin(); entry != fresh.rend(); ++entry) {
      const NewEntry placed{difficulty, *entry, std::nullopt};
      if (RankFor(highScores, difficulty, entry->Score()) > rankCount) continue;
      PlaceEntry(highScores, placed);
      tableMerge.newEntries.push_back(placed);
    }
    // Those a higher one pushed out again took no rank.
    std::vector<HighScoreEntry> now(highScores.entries[difficulty].begin() + 1,
                                    highScores.entries[difficulty].end());
    for (const HighScoreEntry& entry : fresh) {
      const auto kept = std::find(now.begin(), now.end(), entry);
      if (kept == now.end()) continue;
      now.erase(kept);
      ++taken;
    }
  }
  if (taken > 0) tableMerge.followed = true;
  return taken;
}

void TableLoaded() {
  tableMerge.lastStored = highScores;
}

void TableWritten(bool kept) {
  if (!kept) return;
  tableMerge.lastStored = highScores;
  tableMerge.newEntries.clear();
}

bool NewEntriesWaiting() {
  return !tableMerge.newEntries.empty();
}

bool TakeTableFollowed() {
  const bool followed = tableMerge.followed;
  tableMerge.followed = false;
  return followed;
}
