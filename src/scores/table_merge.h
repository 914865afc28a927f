// The ranking rule, and the names this copy of the program has taken since
// it last stored the table, so that a save never throws away what another
// copy (a second window, another browser tab) stored meanwhile.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "scores/highscores.h"

struct NewEntry {
  int difficulty;
  HighScoreEntry entry;
  // A new name for an entry already stored: the record it takes the place of.
  std::optional<HighScoreEntry> replaces;
};

struct TableMerge {
  // The table as this copy last read or wrote it; none before either.
  std::optional<HighScoreTable> lastStored;
  // Taken since then, oldest first.
  std::vector<NewEntry> newEntries;
  // The table followed a stored one since the viewer last looked.
  bool followed = false;
};

// Global: this copy's new names, kept for the next save.
extern TableMerge tableMerge;

// The first rank of the difficulty whose score is at most the given one (an
// equal score goes above the older one), or rankCount + 1 below all ten.
int RankFor(const HighScoreTable& table, int difficulty, std::int16_t score);

// Puts the entry in at its rank, the lower ranks moved down one and the last
// falling out; one below all ten changes nothing. One that replaces a record
// takes its place when the table holds it, and goes in as new when not.
void PlaceEntry(HighScoreTable& table, const NewEntry& placed);

// A finished game's name and score into highScores, remembered until stored.
// The record keeps the later name bytes of the one it displaces. Returns the
// record as taken (an empty one when below all ten).
HighScoreEntry TakeNewEntry(int difficulty, std::string_view name, std::int16_t score);

// A taken entry given another record (its name as typed so far), in
// highScores and in what is remembered until stored.
void RenameNewEntry(int difficulty, const HighScoreEntry& from, const HighScoreEntry& to);

// A table just read from storage: when it is not the one this copy last read
// or wrote, highScores becomes it with this copy's new entries put in.
void FollowStoredTable(const HighScoreTable& stored);

// Another table brought in by the player (the page's "Load scores"): each
// of its records that this one does not hold already, and that is no filler
// of a fresh table, goes in by the ranking rule as a new name of this copy,
// to be stored with the next save. Returns how many of them took a rank.
int TakeInTable(const HighScoreTable& brought);

void TableLoaded();
// After a write; kept: the storage holds it now, so nothing new is waiting.
void TableWritten(bool kept);

bool NewEntriesWaiting();
// Whether the table followed a stored one since the last call.
bool TakeTableFollowed();
