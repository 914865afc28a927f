// The ranking rule, and this copy's new names put into a table stored by another.
#include "scores/table_merge.h"

#include "platform/backend.h"

TableMerge tableMerge;

int RankFor(const HighScoreTable& table, int difficulty, std::int16_t score) {
  const auto& ranks = table.entries[difficulty];
  int rank = 1;
  while (rank <= rankCount && ranks[rank].Score() > score) ++rank;
  return rank;
}

void PlaceEntry(HighScoreTable& table, const NewEntry& placed) {
  const int rank = RankFor(table, placed.difficulty, placed.entry.Score());
  if (rank > rankCount) return;
  auto& ranks = table.entries[placed.difficulty];
  for (int j = rankCount; j > rank; --j) ranks[j] = ranks[j - 1];
  ranks[rank] = placed.entry;
}

void TakeNewEntry(int difficulty, std::string_view name, std::int16_t score) {
  const int rank = RankFor(highScores, difficulty, score);
  if (rank > rankCount) return;
  NewEntry taken{difficulty, highScores.entries[difficulty][rank]};
  taken.entry.SetName(name);
  taken.entry.SetScore(score);
  PlaceEntry(highScores, taken);
  tableMerge.newEntries.push_back(taken);
  ActiveBackend().ScoreTaken();
}

void FollowStoredTable(const HighScoreTable& stored) {
  if (tableMerge.lastStored == stored) return;
  HighScoreTable merged = stored;
  for (const NewEntry& placed : tableMerge.newEntries) PlaceEntry(merged, placed);
  highScores = merged;
  tableMerge.lastStored = stored;
  tableMerge.followed = true;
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
