// The high-score file through the real start-up and shutdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/replay_run.h"

namespace {

// Runs as the set-up step of RunReplay, putting the file in the run's own directory for the
// program to find at start-up.
void LayOut(const std::string& directory, const std::string& bytes) {
  WriteWholeFile(directory + "/vexa.dat", bytes);
}

}  // namespace

TEST(HighScoreFileRun, MissingFileIsCreatedBeforeTheMenuAndSavedAtTheEnd) {
  const ReplayRun run = RunReplay(leaveAtOnce);
  EXPECT_EQ(run.status, 0);
  // The last message comes twice because the table is written twice, once when the file is created
  // and once at the end.
  EXPECT_EQ(run.console,
            "VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....\n"
            "subor vytvoreny....\n");
  EXPECT_EQ(run.ReadFile("vexa.dat"), DefaultTable());
}

TEST(HighScoreFileRun, ShortFilesEndTheProgramAndAreKept) {
  // A full table is 30 records of 13 bytes, 390 in all. These lengths are an empty file, one whole
  // record and one byte too few.
  for (const std::size_t length : {0u, 13u, 389u}) {
    const std::string bytes = DefaultTable().substr(0, length);
    const ReplayRun run =
        RunReplay(leaveAtOnce, [&](const std::string& directory) { LayOut(directory, bytes); });
    EXPECT_EQ(run.status, 100) << length;
    EXPECT_EQ(run.console, "VEXA v 0.53\nRuntime error 100 at LoadHighScores.\n") << length;
    // The failed load must end the program without the save at the end, or the player's damaged
    // file would be overwritten.
    EXPECT_EQ(run.ReadFile("vexa.dat"), bytes) << length;
    EXPECT_TRUE(run.trace.empty()) << "the menu never ran";
  }
}

TEST(HighScoreFileRun, LongerFileIsReadAndSavedAsThirtyRecords) {
  // Each record is a length byte, ten bytes of name and a two-byte score, low byte first. Index 1
  // is therefore the first letter of the first name and index 12 the high byte of its score.
  std::string bytes = DefaultTable();
  bytes[1] = 'Z';             // a name the save must keep
  bytes[12] = '\x80';         // score -32768 at LAHKA rank 1
  bytes += "trailing bytes";  // never read
  const ReplayRun run =
      RunReplay(leaveAtOnce, [&](const std::string& directory) { LayOut(directory, bytes); });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console, "VEXA v 0.53\nsubor vytvoreny....\n");
  EXPECT_EQ(run.ReadFile("vexa.dat"), bytes.substr(0, 390));
}

TEST(HighScoreFileRun, ScoreBelowAllTenLeavesTheTableAlone) {
  std::string bytes = DefaultTable();
  // Ten records of 13 bytes come before this table, hence 130, and offset 11 is the low byte of
  // the score. The last one changed is 130 + 117 + 11 = 258.
  for (int rank = 0; rank < 10; ++rank) bytes[130 + 13 * rank + 11] = 5;  // NORMALNA: all 5
  // The game is left through the pause box before anything is delivered, so its score is below
  // every 5. The script has no key press for a name dialog and goes straight on to leaving the
  // menu.
  const ReplayRun run = RunReplay(
      "60 down Enter\n90 up Enter\n500 down Esc\n550 up Esc\n700 down Enter\n750 up Enter\n"
      "1000 down Down\n1400 up Down\n1600 down Enter\n1650 up Enter\n",
      [&](const std::string& directory) { LayOut(directory, bytes); });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.ReadFile("vexa.dat"), bytes);
}
