// Whole scripted runs against known outputs: exit status, console, the saved
// high scores and the trace of every frame. The golden runs were worked out
// independently; the pinned ones are our own, kept against regressions.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/replay_run.h"

namespace {

class KnownRun : public testing::TestWithParam<std::string> {
 protected:
  std::string Fixture(const std::string& suffix) const {
    return ReadWholeFile(std::string(VEXA_FIXTURES_DIR) + "/" + GetParam() + suffix);
  }
};

TEST_P(KnownRun, MatchesEveryOutput) {
  const ReplayRun run = RunReplay(Fixture(".txt"));

  EXPECT_EQ(run.status, std::stoi(Fixture(".exit")));
  EXPECT_EQ(run.console, Fixture(".console.txt"));
  EXPECT_EQ(run.ReadFile("vexa.dat"), Fixture(".vexa.dat"));

  std::istringstream expected(Fixture(".trace.jsonl"));
  std::size_t lineNumber = 0;
  for (std::string want; std::getline(expected, want); ++lineNumber) {
    ASSERT_LT(lineNumber, run.trace.size()) << "the trace ends early";
    const std::string difference = TraceDifference(want, run.trace[lineNumber]);
    ASSERT_EQ(difference, "") << "trace line " << lineNumber + 1 << "\nexpected: " << want
                              << "\nactual:   " << run.trace[lineNumber];
  }
  EXPECT_EQ(run.trace.size(), lineNumber) << "the trace goes on too long";
}

INSTANTIATE_TEST_SUITE_P(Replay, KnownRun,
                         testing::Values("golden/first-level", "golden/menu-tour", "pinned/hunted",
                                         "pinned/deliveries"),
                         [](const testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::replace(name.begin(), name.end(), '/', '_');
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
