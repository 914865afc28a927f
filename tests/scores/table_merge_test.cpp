// Two copies of the program and one stored table: this copy's new names put
// into the table another copy stored, on the save and as it arrives.
#include "scores/table_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rank_names.h"
#include "support/fresh_program.h"

namespace {

using Names = std::vector<std::string>;

// NORMALNA ranks 1..10 named r1..r10 with 900, 800, ... 100, 50.
HighScoreTable Stepped() {
  HighScoreTable table;
  const std::int16_t scores[] = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
  for (int rank = 1; rank <= rankCount; ++rank) {
    HighScoreEntry& entry = table.entries[2][rank];
    entry.SetName(RankName(rank));
    entry.SetScore(scores[rank - 1]);
  }
  return table;
}

// The table with an entry put in by hand at a rank, the lower ones moved down.
HighScoreTable With(HighScoreTable table, int rank, const std::string& name, std::int16_t score) {
  auto& ranks = table.entries[2];
  for (int j = rankCount; j > rank; --j) ranks[j] = ranks[j - 1];
  ranks[rank].SetName(name);
  ranks[rank].SetScore(score);
  return table;
}

Names NamesOf(const HighScoreTable& table, int difficulty) {
  Names names;
  for (int rank = 1; rank <= rankCount; ++rank) {
    names.emplace_back(table.entries[difficulty][rank].Name());
  }
  return names;
}

struct Taken {
  std::string name;
  std::int16_t score;
};

struct MergeCase {
  const char* label;
  std::vector<Taken> ours;  // taken here, oldest first
  HighScoreTable theirs;    // what the other copy stored meanwhile
  Names expected;           // NORMALNA after this copy follows it
};

TEST(TableMergeTest, NewNamesGoIntoTheOtherCopysTableByTheirRank) {
  HighScoreTable tens;
  for (int rank = 1; rank <= rankCount; ++rank) tens = With(tens, 1, "t", 1000);
  const MergeCase cases[] = {
      {"TheirsAboveOurs",
       {{"OURS", 650}},
       With(Stepped(), 3, "THEIRS", 750),
       {"r1", "r2", "THEIRS", "r3", "OURS", "r4", "r5", "r6", "r7", "r8"}},
      {"OursAboveTheirs",
       {{"OURS", 850}},
       With(Stepped(), 5, "THEIRS", 550),
       {"r1", "OURS", "r2", "r3", "r4", "THEIRS", "r5", "r6", "r7", "r8"}},
      {"EqualScoreOursAboveTheirs",
       {{"OURS", 700}},
       With(Stepped(), 3, "THEIRS", 700),
       {"r1", "r2", "OURS", "THEIRS", "r3", "r4", "r5", "r6", "r7", "r8"}},
      {"TwoOfOursTheLaterAboveOnATie",
       {{"A", 300}, {"B", 300}},
       With(Stepped(), 1, "THEIRS", 950),
       {"THEIRS", "r1", "r2", "r3", "r4", "r5", "r6", "B", "A", "r7"}},
      {"OursBelowTheirTen", {{"OURS", 650}}, tens, Names(10, "t")},
      {"TheirsPushedOutByOurs",
       {{"A", 60}, {"B", 55}},
       With(Stepped(), 10, "THEIRS", 51),
       {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "A"}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.label);
    FreshProgram();
    highScores = Stepped();
    TableLoaded();
    for (const Taken& taken : c.ours) TakeNewEntry(2, taken.name, taken.score);
    FollowStoredTable(c.theirs);
    EXPECT_EQ(NamesOf(highScores, 2), c.expected);
    EXPECT_TRUE(TakeTableFollowed());
    EXPECT_FALSE(TakeTableFollowed()) << "said once";
  }
}

TEST(TableMergeTest, OtherDifficultiesOfBothCopiesStay) {
  FreshProgram();
  highScores = Stepped();
  TableLoaded();
  TakeNewEntry(1, "EASY", 3);
  TakeNewEntry(3, "HARD", 4);
  FollowStoredTable(With(Stepped(), 1, "THEIRS", 999));
  EXPECT_EQ(highScores.entries[1][1].Name(), "EASY");
  EXPECT_EQ(highScores.entries[3][1].Name(), "HARD");
  EXPECT_EQ(highScores.entries[3][1].Score(), 4);
  EXPECT_EQ(NamesOf(highScores, 2)[0], "THEIRS");
}

TEST(TableMergeTest, TheTableAsLastStoredChangesNothing) {
  FreshProgram();
  highScores = Stepped();
  TableLoaded();
  TakeNewEntry(2, "OURS", 650);
  const HighScoreTable ours = highScores;
  FollowStoredTable(Stepped());
  EXPECT_EQ(highScores, ours);
  EXPECT_FALSE(TakeTableFollowed());
}

TEST(TableMergeTest, AStoredNameIsNoLongerNew) {
  FreshProgram();
  highScores = Stepped();
  TableLoaded();
  TakeNewEntry(2, "OURS", 650);
  TableWritten(false);  // the storage refused it: still waiting
  EXPECT_TRUE(NewEntriesWaiting());
  TableWritten(true);
  EXPECT_FALSE(NewEntriesWaiting());
  // The other copy read ours and added its own: ours is there once.
  const HighScoreTable theirs = With(highScores, 1, "THEIRS", 999);
  FollowStoredTable(theirs);
  EXPECT_EQ(highScores, theirs);
}

TEST(TableMergeTest, ANameTakenKeepsTheDisplacedRecordsLaterBytes) {
  FreshProgram();
  highScores = Stepped();
  highScores.entries[2][3].SetName("ABCDEFGHIJ");
  highScores.entries[2][3].SetScore(700);
  TakeNewEntry(2, "xy", 750);
  EXPECT_EQ(std::string(highScores.entries[2][3].name.data(), 10), "xyCDEFGHIJ");
  EXPECT_EQ(highScores.entries[2][4].Name(), "ABCDEFGHIJ");
  TakeNewEntry(2, "low", 150);
  EXPECT_EQ(tableMerge.newEntries.size(), 2u);
  TakeNewEntry(2, "none", 99);  // below all ten: nothing to remember
  EXPECT_EQ(tableMerge.newEntries.size(), 2u);
}

struct BroughtCase {
  const char* label;
  HighScoreTable brought;  // the table the player loads
  Names expected;          // NORMALNA after it is taken in
  int taken;
};

// A loaded table goes in by the ranking rule; what both hold is not doubled.
TEST(TableMergeTest, ABroughtTableGoesInByTheRankingRule) {
  HighScoreTable lows;
  for (int rank = 1; rank <= rankCount; ++rank) lows = With(lows, 1, "low", 10);
  const BroughtCase cases[] = {
      {"TheSameTableChangesNothing", Stepped(), NamesOf(Stepped(), 2), 0},
      {"OneNewAmongTheSame",
       With(Stepped(), 2, "NEW", 850),
       {"r1", "NEW", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"},
       1},
      {"EqualScoresAboveOursInTheirOwnOrder",
       With(With(lows, 1, "B", 700), 1, "A", 700),
       {"r1", "r2", "A", "B", "r3", "r4", "r5", "r6", "r7", "r8"},
       2},
      {"AllBelowOursTakeNoRank", lows, NamesOf(Stepped(), 2), 0},
  };
  for (const BroughtCase& c : cases) {
    SCOPED_TRACE(c.label);
    FreshProgram();
    highScores = Stepped();
    TableLoaded();
    EXPECT_EQ(TakeInTable(c.brought), c.taken);
    EXPECT_EQ(NamesOf(highScores, 2), c.expected);
    EXPECT_EQ(NewEntriesWaiting(), c.taken > 0) << "kept for the next save";
    EXPECT_EQ(TakeTableFollowed(), c.taken > 0) << "the viewer shows them";
  }
}

// A fresh table's fillers are nobody's scores: loaded, they would come back
// above a 0 that pushed one of them out.
TEST(TableMergeTest, AFreshTablesFillersAreNotBroughtIn) {
  FreshProgram();
  highScores = With(Stepped(), 10, "pruk", 0);
  TableLoaded();
  HighScoreTable fresh;
  for (int rank = 1; rank <= rankCount; ++rank) fresh = With(fresh, 1, "pruk", 0);
  const HighScoreTable before = highScores;
  EXPECT_EQ(TakeInTable(fresh), 0);
  EXPECT_EQ(highScores, before);
  EXPECT_FALSE(NewEntriesWaiting());
}

TEST(TableMergeTest, ABroughtTablesNamesSurviveAnotherCopysTable) {
  FreshProgram();
  highScores = Stepped();
  TableLoaded();
  ASSERT_EQ(TakeInTable(With(Stepped(), 1, "NEW", 990)), 1);
  FollowStoredTable(With(Stepped(), 4, "THEIRS", 650));
  EXPECT_EQ(NamesOf(highScores, 2),
            (Names{"NEW", "r1", "r2", "r3", "THEIRS", "r4", "r5", "r6", "r7", "r8"}));
}

}  // namespace
