// vexa-replay --verify on a session recorded in the window: every claim
// holds as recorded; each claimed field changed by hand, a claim taken out
// or one added, fails naming the line and the field; another version's
// recording is told as such, a broken one as malformed; a copy saved with
// the session going on ends at its `end` with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording/script/script_reader.h"
#include "support/replay_run.h"

namespace {

// Two games, Zuzka's and Bo's, played in the window and recorded there.
std::string Recorded() {
  return ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/recordings/claimed.vexa");
}

ReplayOptions Verifying(const std::vector<std::string>& more = {}) {
  ReplayOptions options;
  options.arguments = {"--verify"};
  options.arguments.insert(options.arguments.end(), more.begin(), more.end());
  return options;
}

const ReplayOptions verifying = Verifying();

// The recording with its first `what` replaced by `with`.
std::string Edited(const std::string& what, const std::string& with) {
  std::string text = Recorded();
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  return text.replace(at, what.size(), with);
}

// The number of the line the text begins on.
int LineOf(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

const std::string firstClaim =
    "32215 claim difficulty=2 speed=0 score=1 level=1 frames=2588 rank=2 name=5a757a6b61";
const std::string secondClaim =
    "34986 claim difficulty=2 speed=0 score=0 level=1 frames=63 rank=4 name=426f";

}  // namespace

TEST(VerifyRun, EveryClaimOfARecordedSessionHolds) {
  const ReplayRun run = RunReplay(Recorded(), {}, verifying);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const int first = LineOf(Recorded(), firstClaim);
  const int second = LineOf(Recorded(), secondClaim);
  EXPECT_EQ(
      run.console,
      "game 1 (line " + std::to_string(first) +
          "): holds: difficulty 2, speed 0, score 1, level 1, frames 2588, rank 2, name "
          "\"Zuzka\"\n"
          "game 2 (line " +
          std::to_string(second) +
          "): holds: difficulty 2, speed 0, score 0, level 1, frames 63, rank 4, name \"Bo\"\n"
          "every claim holds: 2 games, ended at quit\n");
  // The check runs in a directory of its own: nothing is left where it ran.
  EXPECT_EQ(run.Names(), (std::vector<std::string>{"console.txt", "errors.txt", "script.txt"}));
}

TEST(VerifyRun, EachClaimedFieldChangedByHandFailsNamingIt) {
  struct Case {
    std::string claim;
    const char* field;
  };
  const std::string rest = " level=1 frames=2588 rank=2 name=5a757a6b61";
  for (const Case& c :
       {Case{"32215 claim difficulty=3 speed=0 score=1" + rest, "difficulty"},
        {"32215 claim difficulty=2 speed=5 score=1" + rest, "speed"},
        {"32215 claim difficulty=2 speed=0 score=2" + rest, "score"},
        {"32215 claim difficulty=2 speed=0 score=1 level=2 frames=2588 rank=2 name=5a757a6b61",
         "level"},
        {"32215 claim difficulty=2 speed=0 score=1 level=1 frames=2587 rank=2 name=5a757a6b61",
         "frames"},
        {"32215 claim difficulty=2 speed=0 score=1 level=1 frames=2588 rank=1 name=5a757a6b61",
         "rank"},
        {"32215 claim difficulty=2 speed=0 score=1 level=1 frames=2588 rank=2 name=5a757a6b62",
         "name"},
        {"32215 claim difficulty=2 speed=0 score=1 level=1 frames=2588 rank=0 name=-",
         "rank, name"}}) {
    SCOPED_TRACE(c.claim);
    const std::string text = Edited(firstClaim, c.claim);
    const ReplayRun run = RunReplay(text, {}, verifying);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "script.txt: line " + std::to_string(LineOf(text, c.claim)) + ": " +
                              c.field + " not as claimed\n");
    EXPECT_NE(run.console.find("game 1 (line "), std::string::npos) << run.console;
    EXPECT_NE(run.console.find("): does not hold: claimed "), std::string::npos) << run.console;
  }
}

TEST(VerifyRun, AGameLeftUnclaimedOrAClaimWithoutItsGameFails) {
  const ReplayRun unclaimed = RunReplay(Edited(secondClaim + "  # \"Bo\"\n", ""), {}, verifying);
  EXPECT_EQ(unclaimed.status, 1);
  EXPECT_EQ(unclaimed.errors, "script.txt: game 2: a game the recording claims nothing of\n");

  const std::string added = secondClaim + "\n" + secondClaim;
  const std::string text = Edited(secondClaim, added);
  const ReplayRun overclaimed = RunReplay(text, {}, verifying);
  EXPECT_EQ(overclaimed.status, 1);
  EXPECT_EQ(overclaimed.errors, "script.txt: line " +
                                    std::to_string(LineOf(text, secondClaim) + 1) +
                                    ": a game the replay never finished\n");
}

TEST(VerifyRun, AnotherVersionsRecordingIsToldAsSuch) {
  struct Case {
    std::string text;
    const char* problem;
  };
  const std::string newer = "made by vexa 0.54, format 1; this is vexa 0.53, format 1";
  for (const Case& c : {Case{Edited("0 program vexa 0.53", "0 program vexa 0.54"), newer.c_str()},
                        {Edited("0 format 1", "0 format 2"),
                         "made by vexa 0.53, format 2; this is vexa 0.53, format 1"},
                        // Its lines may be ones this version cannot read.
                        {Edited("0 format 1", "0 format 2") + "40000 fly away\n",
                         "made by vexa 0.53, format 2; this is vexa 0.53, format 1"},
                        {Edited("0 program vexa 0.53\n0 format 1\n", ""),
                         "no heading: made before recordings named their version"}}) {
    const ReplayRun run = RunReplay(c.text, {}, verifying);
    EXPECT_EQ(run.status, 5) << c.problem;
    EXPECT_EQ(run.errors, std::string("script.txt: ") + c.problem + "\n");
    EXPECT_EQ(run.console, std::string("other version: ") + c.problem + "\n");
  }
}

TEST(VerifyRun, AMalformedRecordingOrAPlainScriptIsMalformed) {
  struct Case {
    std::string text;
    std::string problem;
  };
  const std::string broken = Edited(secondClaim, "34986 claim difficulty=2");
  // Read no further than a byte past the largest script, a check refuses it.
  std::string tooLong = Recorded();
  while (tooLong.size() <= maxScriptBytes + 200000) tooLong += "# a note of the session's keys\n";
  const auto linesBefore = std::count(tooLong.begin(), tooLong.begin() + maxScriptBytes, '\n');
  for (const Case& c :
       {Case{broken, "line " + std::to_string(LineOf(broken, "34986 claim")) + ": bad claim speed"},
        {"0 program vexa 0.53\n0 format 1\n100 down Enter\n", "no table: not a recording"},
        // A check is bounded: the last line a day of play away is not run.
        {Recorded() + "86400001 up Enter\n",
         "it runs past 24 hours of play, longer than a check runs"},
        {tooLong,
         "line " + std::to_string(linesBefore + 1) + ": the script is longer than 16 MiB"}}) {
    const ReplayRun run = RunReplay(c.text, {}, verifying);
    EXPECT_EQ(run.status, 2) << c.problem;
    EXPECT_EQ(run.errors, "script.txt: " + c.problem + "\n");
  }
}

// The page's "Save recording" after the first game: the copy ends there.
TEST(VerifyRun, ACopySavedWithTheSessionGoingOnEndsAtItsEnd) {
  std::string text = Recorded();
  const std::size_t cut = text.find('\n', text.find(firstClaim)) + 1;
  text = text.substr(0, cut) + "33000 end\n";
  const ReplayRun replayed = RunReplay(text);
  EXPECT_EQ(replayed.status, 0) << replayed.errors;
  EXPECT_EQ(replayed.errors,
            "recording saved at 33000 ms, the session going on; 1 game finished\n");

  const ReplayRun verified = RunReplay(text, {}, verifying);
  EXPECT_EQ(verified.status, 0) << verified.errors;
  EXPECT_NE(verified.console.find("every claim holds: 1 game, ended at end\n"), std::string::npos)
      << verified.console;
}

TEST(VerifyRun, TheJsonReportHoldsEachGameAndTheTable) {
  const ReplayRun run = RunReplay(Recorded(), {}, Verifying({"--json"}));
  EXPECT_EQ(run.status, 0) << run.errors;
  for (const char* part :
       {"\"verdict\": \"held\"", "\"status\": 0", "\"ending\": \"quit\"", "\"program\": \"vexa\"",
        "\"claimed\": {\n        \"difficulty\": 2,\n        \"speed\": 0,\n        \"score\": 1,",
        "\"name\": \"Zuzka\",\n        \"score\": 1", "\"name\": \"Bo\",\n        \"score\": 0"}) {
    EXPECT_NE(run.console.find(part), std::string::npos) << part << "\n" << run.console;
  }
}
