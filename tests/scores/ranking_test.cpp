// Offering a final score to the table: where it enters, what moves down, and the key waits.
#include "scores/ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/settings.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "machine/stored_files.h"
#include "rank_names.h"
#include "scores/highscores.h"
#include "support/fresh_program.h"
#include "support/keys.h"
#include "typing.h"

namespace {

using Scores = std::array<std::int16_t, 10>;

constexpr Scores stepped{900, 800, 700, 600, 500, 400, 300, 200, 100, 50};

// Ranks 1..10 of the difficulty named "r1".."r10" with the given scores.
void FillRanks(int difficulty, const Scores& scores) {
  for (int rank = 1; rank <= 10; ++rank) {
    HighScoreEntry& entry = highScores.entries[difficulty][rank];
    entry.SetName(RankName(rank));
    entry.SetScore(scores[rank - 1]);
  }
}

struct RankCase {
  const char* label;
  Scores before;
  std::int16_t finalScore;
  int rank;  // 0: the score does not enter
};

// The table expected after the score entered at rank (names "r.." and "NEW").
void ExpectRanks(int difficulty, const RankCase& c) {
  for (int rank = 1; rank <= 10; ++rank) {
    const HighScoreEntry& entry = highScores.entries[difficulty][rank];
    int from = rank;  // the rank the entry held before
    if (c.rank != 0 && rank > c.rank) from = rank - 1;
    if (c.rank == rank) {
      EXPECT_EQ(entry.Name(), "NEW") << rank;
      EXPECT_EQ(entry.Score(), c.finalScore) << rank;
    } else {
      EXPECT_EQ(entry.Name(), RankName(from)) << rank;
      EXPECT_EQ(entry.Score(), c.before[from - 1]) << rank;
    }
  }
}

TEST(RankingTest, FinalScoreEntersAtTheFirstRankItReaches) {
  const RankCase cases[] = {
      {"FreshTableZeroEntersFirst", {}, 0, 1},
      {"Best", stepped, 1000, 1},
      {"EqualGoesAbove", stepped, 700, 3},
      {"BetweenTwo", stepped, 650, 4},
      {"RankTenReplaced", stepped, 60, 10},
      {"EqualToRankTen", stepped, 50, 10},
      {"BelowAllTen", stepped, 49, 0},
      {"NegativeBelowZeros", {}, -1, 0},
      {"SignedComparison", {-5, -10, -20, -30, -40, -50, -60, -70, -80, -32768}, -15, 3},
      {"LowestEqualsLowest",
       {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768},
       -32768,
       1},
  };
  for (const RankCase& c : cases) {
    for (const std::int16_t difficulty : {1, 3}) {
      SCOPED_TRACE(std::string(c.label) + " difficulty " + std::to_string(difficulty));
      HeadlessBackend& backend = FreshProgram();
      GuardAgainstHanging(backend);
      settings.difficulty = difficulty;
      for (int d = 1; d <= 3; ++d) FillRanks(d, c.before);
      const Framebuffer before = graph.Pixels();
      backend.Schedule(Typing(100, Strokes("NEW") + std::vector<Stroke>{enterStroke}));
      ASSERT_NO_THROW(RecordFinalScore(PlaceFinalScore(c.finalScore)));
      ExpectRanks(difficulty, c);
      for (int d = 1; d <= 3; ++d) {
        if (d != difficulty) ExpectRanks(d, {c.label, c.before, c.finalScore, 0});
      }
      // No dialog when the score does not enter.
      EXPECT_EQ(graph.Pixels() == before, c.rank == 0);
    }
  }
}

TEST(RankingTest, EnteredNameKeepsTheRecordsLaterBytes) {
  HeadlessBackend& backend = FreshProgram();
  GuardAgainstHanging(backend);
  highScores.entries[2][1].SetName("ABCDEFGHIJ");
  backend.Schedule(Typing(100, Strokes("xy") + std::vector<Stroke>{enterStroke}));
  RecordFinalScore(PlaceFinalScore(5));
  const HighScoreEntry& entered = highScores.entries[2][1];
  EXPECT_EQ(entered.Name(), "xy");
  EXPECT_EQ(std::string(entered.name.data(), 10), "xyCDEFGHIJ");
  EXPECT_EQ(highScores.entries[2][2].Name(), "ABCDEFGHIJ");
}

// A save, or another copy's table, may come at any wait of the name entry:
// the table is whole until the name is given, then stored once.
TEST(RankingTest, TheScoreIsInFromTheStartAndItsNameFollowsTheTyping) {
  // At every wait of the end of the game the table holds the score once, at
  // its rank, the lower ranks moved down once, with the name typed so far.
  struct Watching : HeadlessBackend, StoredFiles {
    std::vector<std::string> namesSeen;
    int wrongWaits = 0;
    int scoresTaken = 0;
    void WaitPass() override {
      HeadlessBackend::WaitPass();
      const auto& ranks = highScores.entries[2];
      for (int rank = 1; rank <= rankCount; ++rank) {
        const int from = rank < 4 ? rank : rank - 1;
        const bool right = rank == 4 ? ranks[rank].Score() == 650
                                     : ranks[rank].Name() == RankName(from) &&
                                           ranks[rank].Score() == stepped[from - 1];
        if (!right) ++wrongWaits;
      }
      const std::string name(ranks[4].Name());
      if (namesSeen.empty() || namesSeen.back() != name) namesSeen.push_back(name);
    }
    void ScoreTaken() override { ++scoresTaken; }
  };
  FreshProgram();
  Watching backend;
  UseBackend(backend);
  UseStoredFiles(backend);
  GuardAgainstHanging(backend);
  FillRanks(2, stepped);
  HoldKey(keyEnter);
  std::vector<ScriptEvent> events = Typing(100, Strokes("NEW") + std::vector<Stroke>{enterStroke});
  events.insert(events.begin(), {50, ScriptEvent::Kind::key, keyEnter | 0x80, "", ""});
  backend.Schedule(events);
  RecordFinalScore(PlaceFinalScore(650));
  EXPECT_EQ(backend.wrongWaits, 0);
  EXPECT_EQ(backend.namesSeen, (std::vector<std::string>{"Mr. Bezmen", "N", "NE", "NEW"}));
  EXPECT_EQ(backend.scoresTaken, 2);  // when taken, and when its name is in
  ExpectRanks(2, {"Entered", stepped, 650, 4});
}

TEST(RankingTest, EnterThatClosedTheLastBoxDoesNotEndTheName) {
  HeadlessBackend& backend = FreshProgram();
  GuardAgainstHanging(backend);
  HoldKey(keyEnter);
  std::vector<ScriptEvent> events = Typing(200, Strokes("Jo") + std::vector<Stroke>{enterStroke});
  events.insert(events.begin(), {150, ScriptEvent::Kind::key, keyEnter | 0x80, "", ""});
  backend.Schedule(events);
  RecordFinalScore(PlaceFinalScore(10));
  EXPECT_EQ(highScores.entries[2][1].Name(), "Jo");
  EXPECT_EQ(highScores.entries[2][1].Score(), 10);
}

TEST(RankingTest, ReturnsOnlyOnceEscIsReleased) {
  HeadlessBackend& backend = FreshProgram();
  GuardAgainstHanging(backend);
  FillRanks(2, stepped);
  HoldKey(keyEsc);
  backend.Schedule({{500, ScriptEvent::Kind::key, keyEsc | 0x80, "", ""}});
  RecordFinalScore(PlaceFinalScore(0));
  EXPECT_FALSE(KeyHeld(keyEsc));
  EXPECT_EQ(backend.NowMs(), 500u);
}

}  // namespace
