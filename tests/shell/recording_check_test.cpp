// Checking a recording in the process that then watches it: the check
// leaves the program as a fresh start finds it, on the backend and the
// player's storage it had, so a second check (or a watching) runs the
// recording as the first did.
#include "shell/recording_check.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/backend.h"
#include "machine/graphics.h"
#include "machine/stored_files.h"
#include "shell/fresh_start.h"
#include "support/fresh_program.h"
#include "support/players_storage.h"
#include "support/replay_run.h"

namespace {

std::string Recorded() {
  return ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/recordings/claimed.vexa");
}

}  // namespace

TEST(RecordingCheck, ChecksAgainInTheSameProcessAsTheFirstTime) {
  HeadlessBackend& live = FreshProgram();
  ResetProgramState();
  PlayersStorage players;
  UseStoredFiles(players);
  std::string edited = Recorded();
  edited.replace(edited.find(" score=1 "), 9, " score=7 ");

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const VerifyReport held = VerifyRecording(Recorded());
    EXPECT_EQ(VerdictLine(held), "every claim holds: 2 games, ended at quit");
    EXPECT_EQ(&ActiveBackend(), &live);
    EXPECT_EQ(&ActiveStoredFiles(), &players);
    EXPECT_FALSE(graph.IsOpen());
    const VerifyReport fails = VerifyRecording(edited);
    EXPECT_EQ(VerdictLine(fails), "claim fails: line 140: score not as claimed");
  }
  EXPECT_EQ(players.calls, 0);
  UseStoredFiles(DirectoryStorage());
}
